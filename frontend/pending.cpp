// Stand-ins for the title-frame steps not built yet, one line each; building a step
// deletes its line here.

