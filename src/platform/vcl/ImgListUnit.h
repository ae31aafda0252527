#pragma once
// A list of pictures of one size, shared by tool bars, trees and buttons by index.

#include <QIcon>
#include <vector>

#include "ClassesUnit.h"
#include "GraphicsUnit.h"

class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* AOwner) : TComponent(AOwner) {}
    int Width() const { return FWidth; }
    void SetWidth(int w) { FWidth = w; }
    int Height() const { return FHeight; }
    void SetHeight(int h) { FHeight = h; }
    int Count() const { return static_cast<int>(FImages.size()); }
    // Adds a picture scaled to the list's size; returns its index.
    int Add(const TBitmap& image);
    void Delete(int index);
    void Clear() { FImages.clear(); }
    // False (and bitmap unchanged) for an index outside the list.
    bool GetBitmap(int index, TBitmap& bitmap) const;
    // An empty icon for an index outside the list.
    QIcon GetIcon(int index) const;

private:
    int FWidth = 16;
    int FHeight = 16;
    std::vector<TBitmap> FImages;
};
