// "Importa TS": the movement asked for in the import dialog is requested
// from the invoice-request monitor (Req.prn), its answer Req.res awaited
// and handed to the invoice builder.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "business/requisicao_nota.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/radiogroup.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/imports/nota_importada.h"
#include "invoicing/imports/movimento_importacao.h"

namespace {
// How long the command waits for the answer: 90 looks, 500 ms apart.
constexpr int kOlhadasRespostaTs = 90;
constexpr int kIntervaloRespostaTsMs = 500;

bool RespostaTsChegou(const QString& pasta) {
  const QString resposta = QDir(pasta).filePath(QStringLiteral("Req.res"));
  for (int olhada = 0; olhada < kOlhadasRespostaTs; ++olhada) {
    QCoreApplication::processEvents();
    Relogio::Dormir(kIntervaloRespostaTsMs);
    if (QFile::exists(resposta)) return true;
  }
  return false;
}

bool HaCategoriaOperacao() {
  return ExecutarMeu(QStringLiteral("select 1 from cfo where codcatcfo is not null limit 1")).Linhas() > 0;
}

// The parts of the CFOP text that are neither a CFOP nor an operation
// category, each told as it is found.
bool PartesCfopCadastradas(const QString& texto) {
  bool todas = true;
  for (const QString& bruta : texto.split(u'/')) {
    const QString parte = bruta.trimmed();
    const bool existe =
        ExecutarMeu(QStringLiteral("select 1 from cfo where trim(cfo) = $1 "
                                   "union all select 1 from catcfo where cod::text = $1 limit 1"),
                    {parte})
            .Linhas() > 0;
    if (existe) continue;
    ExibirMensagem(QStringLiteral("Erro ao importar"),
                   QStringLiteral("CFOp ") + parte + QStringLiteral(" não cadastrado ou não encontrado"), 1, 1);
    todas = false;
  }
  return todas;
}

void AvisarSemRespostaTs() {
  ExibirMensagem(QStringLiteral("O servidor não retornou resposta"),
                 QStringLiteral("1: Você está conectado no servidor|2: O Zelkor está aberto no servidor|3: O Zelkor no "
                                "servidor está config. para Monitorar|   (Configuração>Usuário>Geral>Monitorar "
                                "Requisição NFe)|4: O servidor tem acesso ao recurso local c:|5: Abra o Sistema de "
                                "vendas."),
                 1, 1);
}

// Puts the menu item back, however the command ends.
struct LegendaImportaTsDeVolta {
  QAction* item;
  ~LegendaImportaTsDeVolta() {
    item->setEnabled(false);
    FormNotaFiscal::AlternarLegendaImportaTS(item);
  }
};
}  // namespace

void FormNotaFiscal::ImportaVendaTS1Click() {
  AlternarLegendaImportaTS(ImportaVendaTS1);
  const LegendaImportaTsDeVolta volta{ImportaVendaTS1};
  if (p->State() == TDataSetState::dsInsert) p->Cancel();
  eCodPedSai->setVisible(true);
  lCodPedSai->setVisible(true);
  const QString resposta = QDir(PastaImpressao).filePath(QStringLiteral("Req.res"));
  QFile::remove(resposta);
  if (QFile::exists(resposta)) {
    AvisarArquivoImportacaoEmUso();
    return;
  }
  pOpeImpVen->setVisible(HaCategoriaOperacao());
  eDatSaiImp->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  ImpSai = true;
  ImportarTsConfirmado();
}

// The dialog until it is cancelled, a request cannot be made, or the
// answer came and the builder ran.
void FormNotaFiscal::ImportarTsConfirmado() {
  for (;;) {
    if (ExibirPainelModal(pFat, QStringLiteral("Importar TS"), QStringLiteral("fCliFor")) != 1) return;
    QString marca, cfop;
    if (!ConfirmarImportacaoTs(marca, cfop)) continue;
    const QString linha = marca + eCodPedSai->text().trimmed();
    if (!EscreverRequisicaoNota(PastaImpressao, linha)) return;
    ExecutarMonitorRequisicaoNota();
    if (!RespostaTsChegou(PastaImpressao)) {
      RetirarRequisicaoNota(PastaImpressao, linha);
      AvisarSemRespostaTs();
      continue;
    }
    const int c =
        ConstruirNotaResposta(PastaImpressao, linha, cfop, eNatOpe->text(), eDatSaiImp->text(), eHorSaiImp->text());
    if (MostrarNotaImportada(*this, c)) VerificarCFO();
    return;
  }
}

// The confirmed dialog: the option that makes the form start the import by
// itself, the mark and state of the movement kind, and the CFOP text checked.
bool FormNotaFiscal::ConfirmarImportacaoTs(QString& marca, QString& cfop) {
  GravarTabelaConfig(QStringLiteral("UsaImpNotFis"), QStringLiteral("1"));
  ImpNotEnt = false;
  const bool saida = rgEntSai->Items().value(rgEntSai->ItemIndex()) == QStringLiteral("Saída");
  const MovimentoImportacaoTs m = MovimentoTs(cbTipMov->currentText(), saida);
  marca = m.marca;
  if (m.impSai) ImpSai = *m.impSai;
  if (m.impNotEnt) ImpNotEnt = *m.impNotEnt;
  cfop = eCodCatCfo->text().trimmed().isEmpty() ? eCodCfo->text().trimmed() : eCodCatCfo->text().trimmed();
  if (cfop.isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao importar"), QStringLiteral("Faltou informar o CFOp"), 1, 1);
    return false;
  }
  return PartesCfopCadastradas(cfop);
}
