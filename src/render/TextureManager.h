#pragma once
#include <vector>

class Texture;

// Every picture texture uploaded through SDL_image, in registration order.
// It does not own them: whoever constructed a texture deletes it.
class TextureManager {
public:
    const std::vector<Texture*>& GetTextures() const { return textures; }

private:
    std::vector<Texture*> textures;
};
