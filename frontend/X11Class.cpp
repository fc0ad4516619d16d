// Every window's X11 class set to the desktop entry's id, through the xcb connection Qt holds.
#include "X11Class.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <xcb/xcb.h>

#include "toolkit/XcbReply.h"

#include <cstdlib>
#include <cstring>

namespace tk::detail {

namespace {

// Qt writes WM_CLASS as the window is made, its class part the application's name, which is the
// name a screen reader says too. A desktop matches a window to its entry by the class, so the
// class is written again at once, before the window is mapped and a window manager reads it.
class Classifier : public QObject {
public:
    Classifier(xcb_connection_t* connection, const std::string& windowClass)
        : QObject(qGuiApp), connection_(connection), class_(windowClass) {}

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
            if (auto* window = qobject_cast<QWindow*>(object))
                classify(static_cast<xcb_window_t>(window->winId()));
        return false;
    }

private:
    // The instance part is read back from what Qt wrote: it follows Qt's own rules for -name and
    // RESOURCE_NAME.
    void classify(xcb_window_t window) {
        std::string value;
        const tk::XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 1024),
            nullptr));
        if (reply && reply->format == 8) {
            const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
            value.assign(bytes, strnlen(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))));
        }
        value += '\0';
        value += class_;
        value += '\0';
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            static_cast<uint32_t>(value.size()), value.data());
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    std::string class_;
};

} // namespace

void classWindowsAs(const std::string& windowClass) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    qGuiApp->installEventFilter(new Classifier(x11->connection(), windowClass));
}

} // namespace tk::detail
