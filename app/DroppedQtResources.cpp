// Qt's widgets register their styles' icons by these names as the application starts; the
// browser build leaves those icons out of the download (see app/CMakeLists.txt), so here they
// register nothing.
int qInitResources_qstyle();
int qCleanupResources_qstyle();
int qInitResources_qstyle1();
int qCleanupResources_qstyle1();

int qInitResources_qstyle() {
    return 1;
}
int qCleanupResources_qstyle() {
    return 1;
}
int qInitResources_qstyle1() {
    return 1;
}
int qCleanupResources_qstyle1() {
    return 1;
}
