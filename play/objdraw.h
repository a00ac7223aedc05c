// Drawing one object row: its sheet and frame, size, mirroring, rotation, tint and glow,
// the picture a hat item carries, and the appear of a creature.
#pragma once

// Draws row fo with objrow's size factor and facing. Writes only the ostate of an
// appearing creature; takes no random draw.
void DrawObject(int fo);
// The tint of a row: its palette colour with the shimmer of its two phases, or the
// frozen tint. Sets the colour at alpha 1.
void ObjectTint(int fo);
