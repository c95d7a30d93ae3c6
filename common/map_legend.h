// The one legend of text pictures of maps, used by level sources, tests and the painted scenes:
//
//   .  floor            #  wall (its piece is chosen from its wall neighbours)
//   c  chair            t  table            x  crate            f  flowerpot
//   k  waste bin A      K  waste bin B      ~  puddle
//   $  money            T  teleport charge  L  extra life       X  exit
//   W  toilet           @  hero start       1  boss             3  guard    4  secret agent
//   *  bottle spot      v  bottle in place (only during play)
//   A..H  a room: in a level source or a scene the whole block in its letter with its bottle
//         spot '*'; as a single cell, the block's top-left picture
//
// The enemy digits are the enemies' kinds.
#pragma once

namespace kelmot {

// The tile code of a symbol (a wall gives the first wall piece, a room letter its block's
// top-left code), or -1 for a symbol outside the legend.
int LegendCode(char symbol);

// The symbol of a tile code: '#' for every wall piece, the room's letter for every code of
// a room block, '?' for a code outside the legend.
char LegendSymbol(int code);

// True for 'A'..'H', the room letters.
bool IsRoomSymbol(char symbol);

} // namespace kelmot
