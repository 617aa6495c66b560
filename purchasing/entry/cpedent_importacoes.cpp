// The purchase form's imports, its entry invoice and its material
// requisition: the supplier's NF-e XML (xml_compra.h), the correction of a
// supplier-product link, the factory's transfer file and the code list
// (importar_requisicao.h), the supplier's invoice recorded
// (nota_entrada.h) and the requisition dialog (gerreqmat.h).
#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>

#include "foundation/db/dataset.h"
#include "foundation/dialogos.h"
#include "foundation/geral/edit_find.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/paineis.h"
#include "purchasing/entry/cpedent.h"
#include "purchasing/entry/gerreqmat.h"
#include "purchasing/entry/importar_requisicao.h"
#include "purchasing/entry/itens_compra.h"
#include "purchasing/entry/nota_entrada.h"
#include "purchasing/entry/vinculo_compra.h"
#include "purchasing/entry/xml_compra.h"
#include "ui_cfo_nota_entrada.h"

namespace {
QAction* AcaoImportacaoCompra(QMenu* menu, const char* nome, const QString& texto) {
  auto* a = new QAction(texto, menu);
  a->setObjectName(QLatin1String(nome));
  menu->addAction(a);
  return a;
}
}  // namespace

void tcadPedEnt::PrepararImportacoes() {
  auto* movimento = findChild<QMenu*>(QStringLiteral("Movimento1"));
  movimento->addSeparator();
  ImportarXML1 = AcaoImportacaoCompra(movimento, "ImportarXML1", QStringLiteral("Importar XML"));
  EditarVinculacao1 = AcaoImportacaoCompra(movimento, "EditarVinculacao1",
                                           QStringLiteral("Editar Vinculação do Produto com o Fornecedor"));
  Importar1 = AcaoImportacaoCompra(movimento, "Importar1", QStringLiteral("Importar"));
  auto* outros = movimento->addMenu(QStringLiteral("Outros Recursos"));
  outros->setObjectName(QStringLiteral("OutrosRecursos1"));
  ImportarTxt1 = AcaoImportacaoCompra(outros, "ImportarTxt1", QStringLiteral("Importar Txt"));
  GerarNotaEntrada1 = AcaoImportacaoCompra(movimento, "GerarNotaEntrada1", QStringLiteral("Gerar Nota Fiscal de Entrada"));
  GerarNotaEntrada1->setVisible(RegCli.Cadastro[EmpresaAtual].NotaFiscal);
  // The requisition's own form belongs to another subsystem; generating
  // one from the purchase does not need it.
  auto* requisicoes = findChild<QMenu*>(QStringLiteral("RequisicaoMateriais1"));
  GerarReqMat1 = new QAction(QStringLiteral("Gerar"), requisicoes);
  GerarReqMat1->setObjectName(QStringLiteral("GerarReqMat1"));
  requisicoes->insertAction(requisicoes->actions().value(0), GerarReqMat1);
  requisicoes->menuAction()->setVisible(true);
  connect(GerarReqMat1, &QAction::triggered, this, [this] { GerarRequisicaoMateriaisCompra(); });
  pInsPro = new VinculoCompra(this);
  pCfoNotEnt = new QFrame(this);
  Ui::CfoNotaEntrada ui;
  ui.setupUi(pCfoNotEnt);
  LigarBotoesPainel(ui.bCon, ui.bCan);
  pCfoNotEnt->setVisible(false);
  connect(ImportarXML1, &QAction::triggered, this, [this] { ImportarXml(); });
  connect(EditarVinculacao1, &QAction::triggered, this, [this] { EditarVinculacaoProduto(); });
  connect(Importar1, &QAction::triggered, this, [this] { ImportarTransferencia(); });
  connect(ImportarTxt1, &QAction::triggered, this, [this] { ImportarTxt(); });
  connect(GerarNotaEntrada1, &QAction::triggered, this, [this] { GerarNotaEntradaCompra(); });
}

void tcadPedEnt::ImportarXml() {
  if (p->State() == TDataSetState::dsInsert) p->Cancel();
  ComImp = ImportarXmlCompra(this, CodOrdCom);
  if (!ComImp) return;
  p->Refresh();
  p->Last();
}

void tcadPedEnt::EditarVinculacaoProduto() {
  if (!qIte->Active() || qIte->IsEmpty()) return;
  const int codFor = p->FieldByName(QStringLiteral("CodFor"))->AsInteger();
  const int codMer = qIte->FieldByName(QStringLiteral("codmer"))->AsInteger();
  const std::optional<VinculoProdutoXml> vinculo = VinculoDoProdutoCompra(codFor, codMer);
  if (!vinculo) {
    ExibirMensagem(QStringLiteral("Não pode editar!"),
                   QStringLiteral("O produto selecionado não está vinculado com o fornecedor. Exclua esta compra e "
                                  "importe o xml novamente."),
                   1, 1);
    return;
  }
  const std::optional<VinculoEscolhidoXml> escolha =
      pInsPro->Escolher(QString(), ReferenciaProdutoVinculo(codMer), *vinculo);
  if (!escolha) return;
  CorrigirVinculoCompra(codFor, codMer, *escolha);
  ExibirMensagem(QStringLiteral("Atenção!"),
                 QStringLiteral("Alteração concluída. Exclua esta compra e importe o xml novamente para arrumar os "
                                "impostos."),
                 4, 1);
}

void tcadPedEnt::GerarNotaEntradaCompra() {
  if (CodigoAtual() == 0) return;
  if (p->FieldByName(QStringLiteral("NumNot"))->AsString().trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode gerar nota."),
                   QStringLiteral("Número da nota fiscal de entrada não foi informado."), 4, 1);
    eNumNot->setFocus();
    return;
  }
  auto* cfop = pCfoNotEnt->findChild<tEditFind*>(QStringLiteral("eCfoNotEnt"));
  auto* operacao = pCfoNotEnt->findChild<tEditFind*>(QStringLiteral("eCodCatCfo"));
  cfop->Clear();
  operacao->Clear();
  if (ExibirPainelModal(pCfoNotEnt, QStringLiteral("Informar CFOP da nota de entrada"), QStringLiteral("fCliFor")) != 1)
    return;
  const QString cfo = cfop->EditCodigo()->text().trimmed();
  if (!ConferirCfopNotaEntrada(cfo, operacao->EditCodigo()->text())) return;
  GerarNotaEntrada(CodigoAtual(), cfo);
}

void tcadPedEnt::ImportarTransferencia() {
  if (p->State() == TDataSetState::dsInsert) p->Cancel();
  const int cod = ImportarTransferenciaCompra();
  if (cod == 0) return;
  p->Refresh();
  p->Locate(QStringLiteral("cod"), cod);
}

void tcadPedEnt::ImportarTxt() {
  const int cod = CodigoAtual();
  if (cod == 0 || !ItemCompraPermitido(OperacaoItemCompra::Inserir, cod)) return;
  PedidoArquivo pedido;
  pedido.titulo = QStringLiteral("Importar Txt");
  pedido.filtro = QStringLiteral("Arquivos TXT (*.TXT)|*.TXT|Todos os Arquivos (*.*)|*.*");
  const QStringList arquivo = DialogosAtuais().EscolherArquivo(pedido);
  if (arquivo.isEmpty()) return;
  if (ImportarCodigosCompra(cod, arquivo.first())) AtualizarCompraMostrada();
}

void tcadPedEnt::GerarRequisicaoMateriaisCompra() {
  const int cod = CodigoAtual();
  if (cod == 0) return;
  TmovGerReqMat dialogo(this);
  dialogo.Carregar(cod);
  dialogo.ShowModal();
  AbrirItens();
}
