// The Awards tab: the award list in the side panel while sidetab is 1.
#pragma once

void AwardsTab();
