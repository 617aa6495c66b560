// The lookup exchange mirrored for an outside screens program.
#include <QFileInfo>

#include "foundation/geral/banco.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"
#include "foundation/sessao/sessao.h"

// Only when the screens library sits in the working folder: without it
// nobody reads the file.
void GravarComunicacao() {
  if (!QFileInfo::exists(ResolverCaminho(QStringLiteral("telas.dll")))) return;
  TPerfil ini(QStringLiteral("\\ini\\comunica.ini"));
  const QString geral = QStringLiteral("geral");
  ini.IniciarLote();   // the four keys reach the file in one write
  ini.WriteString(geral, QStringLiteral("AbrirQuem"), Pg.gAbrirQuem);
  ini.WriteString(geral, QStringLiteral("ValorProcurado"), Pg.gValorProcurado);
  ini.WriteBool(geral, QStringLiteral("FechouCadastro"), Pg.gFechouCadastro);
  ini.WriteBool(geral, QStringLiteral("AbrirInserir"), Pg.gAbrirInserir);
  ini.ConcluirLote();
}
