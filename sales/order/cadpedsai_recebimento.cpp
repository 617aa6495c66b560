// The sales order form: receipt and reversal of the sale shown.  The
// receivables register, the quick receipt dialog and the consignment form
// are reached by their registered names; the commands that need one stay
// hidden while it is missing.
#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>
#include <memory>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "business/vendas_exportadas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "sales/order/acerto_consignado.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/estorno_venda.h"
#include "sales/order/recebimento_venda.h"
#include "sales/order/registro_receber_aberto.h"
#include "business/registro_receber.h"

namespace {
int CampoRecebimentoVenda(const TDataSet* p, const char* nome) {
  const TField* f = p->FindField(QLatin1String(nome));
  return f ? f->AsInteger() : 0;
}

}  // namespace

QAction* tcadPedSai::ComandoMovimento(const char* nome, const QString& texto, std::function<void()> clique) {
  QMenu* movimento = findChild<QMenu*>(QStringLiteral("Movimento1"));
  if (!movimento) return nullptr;
  QAction* acao = movimento->addAction(texto);
  acao->setObjectName(QLatin1String(nome));
  AoClicar(acao, std::move(clique));
  return acao;
}

QToolButton* tcadPedSai::BotaoBarra(const char* nome, const QString& texto, std::function<void()> clique) {
  auto* botao = new QToolButton(this);
  botao->setObjectName(QLatin1String(nome));
  botao->setText(texto);
  botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
  if (auto* barra = findChild<QHBoxLayout*>(QStringLiteral("qt_barra"))) {
    const int localizar = barra->indexOf(findChild<QWidget*>(QStringLiteral("qt_lLocalizar")));
    barra->insertWidget(localizar >= 0 ? localizar : barra->count(), botao);
  }
  connect(botao, &QToolButton::clicked, this, std::move(clique));
  return botao;
}

void tcadPedSai::CriarComandosRecebimento() {
  bRec = BotaoBarra("bRec", QStringLiteral("Receber"), [this] { Receber1Click(); });
  bEstVen = BotaoBarra("bEstVen", QStringLiteral("Estornar"), [this] { EstornaraVenda1Click(bEstVen); });
  QMenu* movimento = findChild<QMenu*>(QStringLiteral("Movimento1"));
  if (!movimento) return;
  movimento->addSeparator();
  Receber1 = ComandoMovimento("Receber1", QStringLiteral("Receber"), [this] { Receber1Click(); });
  Receber1->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
  ReceberAgrupado1 =
      ComandoMovimento("ReceberAgrupado1", QStringLiteral("Receber Agrupado"), [this] { ReceberAgrupado1Click(); });
  ReceberAgrupado1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+R")));
  EstornaraVenda1 = ComandoMovimento("EstornaraVenda1", QStringLiteral("Estornar a Venda"),
                                     [this] { EstornaraVenda1Click(EstornaraVenda1); });
  EstornarAcertoConsignado1 = ComandoMovimento("EstornarAcertoConsignado1", QStringLiteral("Estornar Acerto Consignado"),
                                               [this] { EstornarAcertoConsignado1Click(); });
  ReceberAgrupado1->setVisible(FormularioRegistrado(QStringLiteral("TmovRecRap")));
  EstornarAcertoConsignado1->setVisible(FormularioRegistrado(QLatin1String(ClasseAcertoConsignado)));
}

void tcadPedSai::Receber1Click() {
  if (!VerificarAcesso(QStringLiteral("cadrec"))) return;
  if (p->Editando()) p->Post();
  if (!p->Active() || p->IsEmpty()) return;
  const int codigo = ReceberVenda(CampoRecebimentoVenda(p, "cod"));
  if (codigo > 0 && VerificarAcesso(QStringLiteral("cadrec"), false)) {
    RegistroReceberAberto aberto;
    if (aberto.registro) aberto.registro->MostrarModal(codigo);
  }
  p->Refresh();
  CodPedAtu = -1;
  dspDataChange();
}

void tcadPedSai::ReceberAgrupado1Click() {
  if (p->Editando()) p->Post();
  if (!VerificarPermissao(QStringLiteral("pag"), QStringLiteral("cadrec"), QStringLiteral("Não pode receber"))) return;
  std::unique_ptr<TForm> rapido(CriarFormulario(QStringLiteral("TmovRecRap")));
  if (!rapido) return;
  if (QWidget* cliente = rapido->findChild<QWidget*>(QStringLiteral("pCli"))) cliente->hide();
  rapido->ShowModal();
  rapido.reset();
  p->Refresh();
  dspDataChange();
}

// An exported sale is reversed only under the form's installation option, by a
// user with the right; the sale (or its grouped receipt) is released for
// the follow-up steps of this session.
bool tcadPedSai::LiberarEstornoExportada(int codVenda) {
  if (!OpcaoInstalacaoVenda(Variante().OpcaoEstornarExportada)) {
    ExibirMensagem(QStringLiteral("Não pode Alterar"), QStringLiteral("Venda já exportada"), 1, 1);
    return false;
  }
  if (!VerificarPermissao(QStringLiteral("AltVenExp"), Variante().Area, QStringLiteral("Alterar venda exportada")))
    return false;
  ExibirMensagem(QStringLiteral("Estornando venda exportada"),
                 QStringLiteral("Essa estorno fará com que as informações da Fábrica fiquem diferentes das "
                                "informações da Loja."),
                 1, 1);
  RegistrarLogOperacao(QStringLiteral("PedSai"), QString::number(codVenda), QStringLiteral("Estorno"), {}, {},
                       QStringLiteral("Venda já exportada"));
  LiberarVendasExportadas(VendasDaLiberacao(codVenda));
  return true;
}

void tcadPedSai::EstornaraVenda1Click(QObject*) {
  if (!p->Active() || p->IsEmpty()) return;
  if (p->Editando()) p->Post();
  const int cod = CampoRecebimentoVenda(p, "cod");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(exportou, 0), coalesce(codpedsairec, 0), coalesce(conrec, 0) from pedsai where "
                     "cod = $1"),
      {cod});
  if (r.Linhas() == 0) return;
  if (InteiroEm(r, 0, 0) == 1 && !VendaExportadaLiberada(cod) && !LiberarEstornoExportada(cod)) return;
  if (!VerificarPermissao(QStringLiteral("EstVen"), Variante().Area,
                          QStringLiteral("Sem Permissão para Estornar a Venda")))
    return;
  EstornoVendaOpcoes opcoes;
  opcoes.usaCreditoCliente = UsaCreditoCliente;
  RegistroReceberAberto aberto;
  if (InteiroEm(r, 0, 1) != 0) {
    if (InteiroEm(r, 0, 2) == 1 &&
        !(VerificarAcesso(QStringLiteral("CadRec")) &&
          VerificarPermissao(QStringLiteral("Est"), QStringLiteral("CadRec"),
                             QStringLiteral("Não pode estornar conta a receber"))))
      return;
    opcoes.podeEstornarReceber = true;
    EstornarVendaAgrupada(cod, aberto.registro, opcoes);
  } else {
    opcoes.podeEstornarReceber = VerificarAcesso(QStringLiteral("CadRec"), false) &&
                                 VerificarPermissao(QStringLiteral("Est"), QStringLiteral("CadRec"));
    EstornarVenda(cod, aberto.registro, opcoes);
  }
  p->Refresh();
  CodPedAtu = -1;
  dspDataChange();
}

void tcadPedSai::EstornarAcertoConsignado1Click() {
  if (!p->Active() || p->IsEmpty() || !VerificarAcesso(QStringLiteral("cadVenCon"))) return;
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseAcertoConsignado)));
  if (auto* acerto = dynamic_cast<AcertoConsignado*>(f.get());
      acerto && acerto->LocalizarVenda(CampoRecebimentoVenda(p, "cod")))
    acerto->EstornarAcerto();
  f.reset();
  CodPedAtu = -1;
  p->Refresh();
  dspDataChange();
}
