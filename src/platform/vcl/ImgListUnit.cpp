/*
 * Stores pictures at the list's size, stretching them on entry when they differ, and checks each
 * index before it reads or deletes.
 */
#include "ImgListUnit.h"

int TImageList::Add(const TBitmap& image) {
    FImages.push_back(image.size() == QSize(FWidth, FHeight)
                          ? image
                          : image.scaled(FWidth, FHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return Count() - 1;
}

// Later pictures move down by one, so indexes held for them go stale.
void TImageList::Delete(int index) {
    if (index >= 0 && index < Count())
        FImages.erase(FImages.begin() + index);
}

bool TImageList::GetBitmap(int index, TBitmap& bitmap) const {
    if (index < 0 || index >= Count())
        return false;
    bitmap = FImages[static_cast<size_t>(index)];
    return true;
}

QIcon TImageList::GetIcon(int index) const {
    if (index < 0 || index >= Count())
        return QIcon();
    return QIcon(FImages[static_cast<size_t>(index)]);
}
