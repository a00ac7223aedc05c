// The Awards tab: the award list in the side panel while sidetab is 1.
#pragma once

// Worked out afresh in every frame the tab is drawn.
extern int achgot;     // earned awards among the rows met
extern int achcount;   // award rows met in both columns
extern int achbottom;  // the left column's end plus 72: places the earned count, bounds Down

// Up, the two columns, the earned count, then Down; nothing while sidetab is not 1.
void AwardsTab();
