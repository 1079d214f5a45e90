#include "pictures/StoryText.h"

namespace contentgen::pic {

const std::string& gridVerse(int index)
{
    // Each points at the block's third scene, where its locked box waits.
    static const std::array<std::string, 9> verses = {
        "A violin rests\non a velvet chair;\nlook by the harp\nfor the box hidden there.",
        "Where the horses\ndream on golden hay,\nthe box is hidden\nout of the way.",
        "Where roses climb\nthe garden wall,\nseek by the path\nwhere the petals fall.",
        "Beneath the canopy\ndreams are kept;\nseek where the lady\nof the castle slept.",
        "Below the bridge\nwhere the cold fish glide,\nthe moat keeps a box\nby the castle side.",
        "Where the rocking horse\nand the soldiers play,\na box is tucked\nwith the toys away.",
        "Where the old oak\nguards the deepest glade,\nseek in the roots\nand the forest's shade.",
        "High on the walls\nwhere the banners fly,\na box keeps watch\nbeneath the sky.",
        "Where the long table\nwaits for the king,\nseek by the hearth\nfor the final thing.",
    };
    return verses[static_cast<std::size_t>(((index % 9) + 9) % 9)];
}

const std::array<std::string, 9>& portraitSubjects()
{
    static const std::array<std::string, 9> subjects = {
        "Marion", "Merivin, Marion's dog", "The Duchess", "The Duke", "The Maid", "Jack", "The Gypsy", "The Butler",
        kCatName,
    };
    return subjects;
}

const std::string& introLetter()
{
    static const std::string letter =
        "My dearest grandchild,\n\n"
        "Castle Vozoduda, the home of our family for three hundred years, is to be sold at "
        "auction in nine days, unless its deed can be found. I am too old to search its halls, "
        "so I am asking you.\n\n"
        "Legend says the deed lies behind Silverpane, the enchanted mirror that shattered into "
        "nine shards the night the household vanished. Find the shards, unlock their boxes, "
        "and the mirror may give up its secret.\n\n"
        "Write to me of all you find. I am counting on you.";
    return letter;
}

} // namespace contentgen::pic
