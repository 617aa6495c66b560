// "Novo Layout": alternatives of a report's layout.  The base file lists
// them in [Layouts]; each lives in "<report>-<name>.ini".  The first
// alternative is the layout in use, renamed; a new one starts as a copy of
// the alternative chosen in the list.
#include <QFile>
#include <QLineEdit>

#include "foundation/arquivos/copia.h"
#include "foundation/dialogos.h"
#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "reports/engine/escolha_layout.h"
#include "reports/engine/layout.h"
#include "reports/engine/rsof1.h"

namespace {

// The name typed in the dialog and the alternative selected in its list;
// false for Cancel or an empty name.
bool PedirNomeLayout(const QString& legenda, const QStringList& alternativas, QString& nome, QString& selecionada) {
  TEscolhaLayout janela(alternativas, true);
  janela.setWindowTitle(legenda);
  if (DialogosAtuais().ExecutarModal(janela) != QDialog::Accepted) return false;
  nome = janela.eNomeLayout->text().trimmed();
  selecionada = janela.Selecionado();
  return !nome.isEmpty();
}

void RegistrarAlternativa(const QString& principal, const QString& nome) {
  TIni ini(principal);
  ini.WriteString(QStringLiteral("Layouts"), nome, QStringLiteral("1"));
  ini.Gravar();
}

// origem over destino, written whole: a copy under a temporary name first.
void CopiarLayoutInteiro(const QString& origem, const QString& destino) {
  const QString para = ResolverCaminho(destino);
  const QString temporario = para + QStringLiteral(".tmp");
  QFile::remove(temporario);
  CopiarArquivo(origem, temporario);
  QFile::remove(para);
  if (!QFile::rename(temporario, para))
    throw EArquivo(QStringLiteral("Não foi possível gravar o layout %1").arg(para), para);
}

}  // namespace

void tRelSof1::bNovLayClick() {
  const QString principal = AuxArquivo.isEmpty() ? Arquivo : AuxArquivo;
  LiberarLayout();   // what the run changed goes to its file first
  QStringList alternativas;
  {
    const TIni ini(principal);
    alternativas = AlternativasLayout(ini);
  }
  QString nome, selecionada;
  if (alternativas.isEmpty()) {
    if (!PedirNomeLayout(QStringLiteral("Nome do Layout Atual"), {}, nome, selecionada)) return;
    const QString atual = ResolverCaminho(principal);
    if (QFile::exists(atual) && !QFile::rename(atual, ResolverCaminho(ArquivoAlternativo(principal, nome))))
      throw EArquivo(QStringLiteral("Não foi possível renomear o layout %1").arg(atual), atual);
    RegistrarAlternativa(principal, nome);
    alternativas = {nome};
  }
  if (!PedirNomeLayout(QStringLiteral("Nome do Novo Layout"), alternativas, nome, selecionada)) return;
  if (selecionada.isEmpty()) selecionada = alternativas.first();
  const QString origem = ArquivoAlternativo(principal, selecionada);
  if (QFile::exists(ResolverCaminho(origem))) CopiarLayoutInteiro(origem, ArquivoAlternativo(principal, nome));
  RegistrarAlternativa(principal, nome);
  FecharComResultado(*this, mrCancel);
}
