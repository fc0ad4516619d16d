// Pictures: read from the asset folder by full path, or carried with a window's layout.
#pragma once

#include <memory>
#include <string>

namespace tk {

struct PictureData; // the pixels, private to the toolkit

class Picture {
public:
    Picture() = default;

    bool isNull() const { return !data_; }
    // The file the picture was read from (or the layout picture's name); empty for no picture.
    const std::string& name() const { return name_; }
    int widthPx() const;
    int heightPx() const;

    const PictureData* data() const { return data_.get(); }

private:
    friend Picture loadPicture(const std::string& fullPath);
    friend Picture layoutPicture(const std::string& name);
    std::shared_ptr<const PictureData> data_;
    std::string name_;
};

// Reads a .bmp or .ico file, its path given as the file system's bytes. A missing, unreadable,
// empty, truncated or non-picture file throws a Failure whose message names the file and what is
// wrong with it.
Picture loadPicture(const std::string& fullPath);

// What a failure to open a file (its errno) says to a player: "file not found", "permission
// denied", "not a file", or the system's own words.
std::string openFailureReason(int error);

// A picture built into the program with its window layouts ("egg.bmp", "fir.ico", ...).
Picture layoutPicture(const std::string& name);

} // namespace tk
