// "Importa do sistema DOS": a load of the former DOS system written as the
// answer file of the invoice builder.  No request Req.prn is written: the
// invoice-request monitor would take the padded load line for a sale code
// and answer over the load's own answer.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "business/requisicao_nota.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/imports/nota_importada.h"
#include "invoicing/imports/movimento_importacao.h"
#include "invoicing/imports/resposta_dos.h"

namespace {
void ErroImportacaoDos(const QString& texto) { ExibirMensagem(QStringLiteral("Erro ao importar"), texto, 1, 1); }

bool CodigoOperacaoDosCadastrado(const QString& codigo) {
  return ExecutarMeu(QStringLiteral("select 1 from cfo where trim(cfo) = $1 "
                                    "union all select 1 from catcfo where cod::text = $1 limit 1"),
                     {codigo})
             .Linhas() > 0;
}

void AvisarSemRespostaDos() {
  ExibirMensagem(QStringLiteral("O servidor não retornou resposta"),
                 QStringLiteral("1: Você está conectado no servidor|2: O Zelkor está aberto no servidor|3: O Zelkor no "
                                "servidor está config. para Monitorar|    (Configuração>Usuario>Geral>Monitorar "
                                "Requição NFe)|4: O servidor tem acesso ao recurso local c:"),
                 1, 1);
}
}  // namespace

void FormNotaFiscal::ImportaDOS1Click() {
  if (p->State() == TDataSetState::dsInsert) p->Cancel();
  QDir().mkpath(PastaImpressao);
  QFile::remove(QDir(PastaImpressao).filePath(QStringLiteral("Req.res")));
  Cha.clear();
  ImpSai = true;
  eDatSai2->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  if (ExibirPainelModal(pImpSisDos, QStringLiteral("Importar do Sistema DOS"), QStringLiteral("fCliFor")) != 1) return;
  const MovimentoImportacaoDos movimento = MovimentoDos(cbTipMovImpDos->currentText());
  ImpNotEnt = false;
  const QString codigo =
      eCodCatCfo2->text().trimmed().isEmpty() ? eCodCfo2->text().trimmed() : eCodCatCfo2->text().trimmed();
  if (codigo.isEmpty()) {
    ErroImportacaoDos(QStringLiteral("Faltou informar o CFOp"));
    return;
  }
  if (!CodigoOperacaoDosCadastrado(codigo)) {
    ErroImportacaoDos(QStringLiteral("CFOp não cadastrado ou não encontrado"));
    return;
  }
  Cha = QStringLiteral("%1").arg(eCodPedSai2->text().trimmed().toInt(), 8) + movimento.codigo;
  GeraArquivoDos(PastaImpressao, Cha, CodSitOpeSimNacDos);
  if (!AguardarRespostaNota(PastaImpressao, 90)) {
    AvisarSemRespostaDos();
    return;
  }
  const int c = ConstruirNotaResposta(PastaImpressao, movimento.marca + Cha, codigo, eNatOpe2->text(),
                                      eDatSai2->text(), eHorSai2->text());
  // The rules are applied to the note just made, never to the one shown
  // before an import that made none.
  if (!MostrarNotaImportada(*this, c)) return;
  PreencherCFOp1Click();
}
