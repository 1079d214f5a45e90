/*
 * Loads pictures and sprites that a screen owns from game paths, and turns any failure into a
 * result that names the file. HLXLoadScreenPicture resolves the path through kit::Files and
 * appends the loader's message. HLXLoadScreenSpriteFile gets an identifier from the game when
 * given 0 and places the sprite on a motionless path that starts at the game time.
 */
#include "screens/hlxScreenSpriteFile.h"

#include "chlxGame.h"
#include "chlxSprite.h"

#include "kit/Files.h"
#include "kit/Picture.h"

CHLXResult HLXLoadScreenPicture(kit::Picture& ref_picture, const std::string& file)
{
    const kit::Status loaded = ref_picture.load(kit::Files::resolve(file));
    if (!loaded) {
        CHLXResult failed = HLX_RESULT(HLX_ERR_LOAD_IMAGE);
        failed.SetFile(file + ": " + loaded.message);
        return failed;
    }
    return HLX_SUCCESS();
}

CHLXResult HLXLoadScreenSpriteFile(CHLXSprite2D& ref_sprite, CHLXGame& ref_game, std::uint32_t uiID, const char* file,
                                   float fX, float fY, float fZ, std::uint32_t uiGameTime)
{
    if (uiID == 0) {
        const CHLXResult made = ref_game.CreateUniqueSpriteID(uiID);
        if (made.IsError()) {
            return made;
        }
    }
    CHLXSpriteLoadOptions options;
    options.path = CHLXPath4D(CHLXVector3D(fX, fY, fZ), CHLXVector3D(0.0f, 0.0f, 0.0f), uiGameTime,
                              HLX_TIME_INDEFINITE_FLOAT, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    options.birthTimeInMsec = uiGameTime;
    CHLXResult result = ref_sprite.InitializeFromHliFile(uiID, &ref_game, file, options);
    // The file is added only when the sprite loader named none, so a file name the loader already
    // set stays in the error.
    if (result.IsError() && result.File().empty()) {
        result.SetFile(file);
    }
    return result;
}
