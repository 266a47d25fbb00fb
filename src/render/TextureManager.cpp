/*
 * Keeps a plain list of texture pointers. Register and Remove match entries by GL texture name,
 * while Forget matches by object address.
 */
#include "render/TextureManager.h"

#include <algorithm>

#include "render/Texture.h"

void TextureManager::Register(Texture* texture) {
    for (const Texture* listed : textures)
        if (listed->GetId() == texture->GetId()) return;
    textures.push_back(texture);
}

void TextureManager::Remove(Texture* texture) {
    for (auto it = textures.rbegin(); it != textures.rend(); ++it) {
        if ((*it)->GetId() == texture->GetId()) {
            Texture* listed = *it;
            // std::next(it).base() is the forward iterator of the element it points at.
            textures.erase(std::next(it).base());
            delete listed;
            return;
        }
    }
}

void TextureManager::Forget(const Texture* texture) {
    textures.erase(std::remove(textures.begin(), textures.end(), texture), textures.end());
}
