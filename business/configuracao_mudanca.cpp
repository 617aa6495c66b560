// The end of an installation's move to another folder or computer.  The
// outside mover records where the installation was (DirOri) and where it is
// now (DirDes); the loader moves the old database folder aside, replaces the
// desktop shortcut and tells the user, once: the DirOri handled is recorded
// under DirOriTratado, and DirOri/DirDes are left for the mover.
#include <QDir>
#include <QFileInfo>

#include "business/atalho.h"
#include "foundation/arquivos/atalho.h"
#include "business/configuracao_arquivo.h"
#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace configuracao {

namespace {
const QString Movido = QStringLiteral("Sistema movido de computador");
// The program a shortcut starts: the executable in the installation folder.
const QString Executavel = QStringLiteral("norvel");

QString Pasta(QString caminho) {
  caminho.replace(u'\\', u'/');
  while (caminho.size() > 1 && caminho.endsWith(u'/')) caminho.chop(1);
  return caminho;
}

void RenomearBancoAntigo(const QString& dirOri) {
  const QString db = ResolverCaminho(Pasta(dirOri) + QStringLiteral("/db"));
  QDir().rename(db, QFileInfo(db).dir().filePath(QStringLiteral("db_copiado")));   // a failure is not told
}

// "Zelkor-" + the installation's name: what follows the word ZELKOR and the
// separator behind it, or else the last part of the folder; "-NFe" for an
// NF-e installation.
QString NomeAtalho() {
  const QString pasta = PastaSistema.toUpper();
  const qsizetype zelkor = pasta.indexOf(QLatin1String("ZELKOR"));
  QString nome = zelkor >= 0 ? PastaSistema.mid(zelkor + 7) : Pasta(PastaSistema).section(u'/', -1);
  if (pasta.contains(QLatin1String("NFE"))) nome += QStringLiteral("-NFe");
  return QStringLiteral("Zelkor-") + nome;
}

// Deletes the desktop shortcuts that start a program in the old folder.
void ExcluirAtalhosAntigos(const QString& dirOri) {
  const QString antiga = Pasta(dirOri).toUpper();
  const QDir desktop(PastaAreaTrabalho());
  for (const QFileInfo& f : desktop.entryInfoList({QStringLiteral("*.desktop")}, QDir::Files)) {
    const QString destino = ObterDestinoAtalho(f.absoluteFilePath());
    if (!destino.isEmpty() && Pasta(QFileInfo(destino).path()).toUpper() == antiga) QFile::remove(f.absoluteFilePath());
  }
}
// The shortcut to the installation's new folder; false when there is no new
// folder or no desktop to put it on (a workstation without a desktop must
// still start: the user is asked to recreate the shortcuts instead).
bool CriarAtalhoNovo(const QString& dirDes) {
  if (dirDes.isEmpty()) return false;
  try {
    CriarAtalhoAreaTrabalho(QDir(Pasta(dirDes)).filePath(Executavel), QString(), Pasta(dirDes), NomeAtalho());
    return true;
  } catch (const EArquivo&) {
    return false;
  }
}
}  // namespace

void ConcluirMudancaInstalacao(Arquivo& config) {
  const QString dirOri = config.Ler(Geral, QStringLiteral("DirOri"), QString());
  const QString tratado = QStringLiteral("DirOriTratado");
  if (dirOri.isEmpty() || config.Ler(Geral, tratado, QString()) == dirOri) return;

  RenomearBancoAntigo(dirOri);
  if (CriarAtalhoNovo(config.Ler(Geral, QStringLiteral("DirDes"), QString()))) {
    ExcluirAtalhosAntigos(dirOri);
    ExibirMensagem(Movido, QStringLiteral("O sistema já criou um novo atalho na área de trabalho e excluiu o antigo."),
                   4, 1);
  } else {
    ExibirMensagem(Movido, QStringLiteral("Favor recriar os atalhos informando o novo computador onde está o sistema"),
                   4, 1);
  }
  config.Gravar(Geral, tratado, dirOri);
}

}  // namespace configuracao
