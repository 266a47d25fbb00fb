#pragma once
#include <vector>

class Texture;

// Every picture texture uploaded through SDL_image, in registration order.
// It does not own them: whoever constructed a texture deletes it, except
// through Remove.
class TextureManager {
public:
    // Appends the texture unless one with the same GL name is listed.
    void Register(Texture* texture);
    // Takes the last entry with the texture's GL name out and deletes it.
    void Remove(Texture* texture);
    // Drops this very object from the list without deleting it: a texture
    // being destroyed by its owner must not be left behind for Register to
    // look at.
    void Forget(const Texture* texture);
    const std::vector<Texture*>& GetTextures() const { return textures; }

private:
    std::vector<Texture*> textures;
};
