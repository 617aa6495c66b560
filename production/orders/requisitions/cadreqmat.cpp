#include "production/orders/requisitions/cadreqmat.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <array>
#include <utility>

#include "business/etiquetas_mercadorias.h"
#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/novolabe.h"
#include "production/orders/requisitions/etiquetas_requisicao.h"
#include "production/orders/requisitions/painel_conferencia_requisicao.h"
#include "production/orders/requisitions/painel_preco_requisicao.h"
#include "production/orders/requisitions/requisicao.h"
#include "production/orders/requisitions/transporte_requisicao.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/itementry/movinspro.h"

namespace {

// The installation switch ReqMatFiltroCategoria of the current company record.
bool FiltrarRequisicoesPorEmpresa() {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                     QStringLiteral("ReqMatFiltroCategoria"), QStringLiteral("0"))
             .trimmed() == QLatin1String("1");
}

QLineEdit* CampoSomenteLeituraReq(QWidget* painel, const char* nome, const QString& legenda, int x) {
  auto* rotulo = new QLabel(legenda, painel);
  rotulo->setObjectName(QStringLiteral("l") + QString::fromLatin1(nome).mid(1));
  rotulo->setGeometry(x, 36, 94, 22);
  auto* e = new QLineEdit(painel);
  e->setObjectName(QString::fromLatin1(nome));
  e->setReadOnly(true);
  e->setGeometry(x + 100, 36, 100, 22);
  rotulo->setBuddy(e);
  return e;
}

// The requisition's own header rows: production order, sale and
// reservation, the cost centre and the chart of accounts, and beside them
// the route (which belongs to a cost centre) and the sub-contract, each with
// its name beside the code.  Two columns; a row whose column the header
// table lacks is not made.
struct LinhaCabecalhoReq {
  const char* campo;
  const char* legenda;
  const char* nome;   // the name box beside the code; null: none
  int coluna, linha;
};
const LinhaCabecalhoReq kLinhasCabecalhoReq[] = {
    {"CodPedPro", "Ordem Produção:", nullptr, 0, 0},  {"CodPedSai", "Venda:", nullptr, 0, 1},
    {"CodResMer", "Reserva:", nullptr, 0, 2},         {"CodCenCus", "Centro de Custo:", "eCenCus", 0, 3},
    {"CodPlaCon", "Plano de Contas:", "ePlaCon", 0, 4}, {"CodTre", "Trecho:", "eTre", 1, 3},
    {"CodSubEmp", "Sub-Empreita:", "eSubEmp", 1, 4},
};
struct ColunaCabecalhoReq {
  int rotulo, larguraRotulo, codigo, nome, larguraNome;
};
constexpr ColunaCabecalhoReq kColunasCabecalhoReq[] = {{10, 110, 125, 209, 300}, {530, 90, 625, 709, 250}};
constexpr int kTopoLinhasReq = 64, kAlturaLinhaReq = 28;
// The customer (a transport requisition's) in the second column, beside the reservation.
constexpr int kColunaClienteReq = 1, kLinhaClienteReq = 2;

int TopoLinhaReq(int linha) { return kTopoLinhasReq + linha * kAlturaLinhaReq; }

// A row's caption, code and name box (none: null) in their column.
void PosicionarLinhaReq(QWidget* rotulo, QWidget& codigo, QWidget* nome, int coluna, int linha) {
  const ColunaCabecalhoReq& c = kColunasCabecalhoReq[coluna];
  const int y = TopoLinhaReq(linha);
  if (rotulo) rotulo->setGeometry(c.rotulo, y, c.larguraRotulo, 22);
  codigo.setGeometry(c.codigo, y, 80, 22);
  if (nome) nome->setGeometry(c.nome, y, c.larguraNome, 22);
}

// The customer is the template's party box, with its customers' look-up and
// the name beside it; a header table without the column shows none of it.
void ClienteRequisicao(TcadDocumento& f) {
  QWidget* rotulo = f.findChild<QWidget*>(QStringLiteral("lCodCli"));
  const bool tem = ExisteColuna(QStringLiteral("reqmat"), QStringLiteral("codcli"));
  for (QWidget* w : {rotulo, static_cast<QWidget*>(f.eCodCli), static_cast<QWidget*>(f.eCli)})
    if (w) w->setVisible(tem);
  if (tem) PosicionarLinhaReq(rotulo, *f.eCodCli, f.eCli, kColunaClienteReq, kLinhaClienteReq);
}

// Made before the user fields, which go below these rows.  The template's
// commission and discount have no place on a requisition; its remark, where
// the installation has one, comes after these rows.
void CabecalhoRequisicao(TcadDocumento& f) {
  QWidget* painel = f.eCodCli->parentWidget();
  for (const char* nome : {"DBEdit3", "lPorCom", "lPorDes", "ePorDes"})
    if (auto* w = f.findChild<QWidget*>(QLatin1String(nome))) w->setVisible(false);
  int fim = kTopoLinhasReq;
  for (const LinhaCabecalhoReq& l : kLinhasCabecalhoReq) {
    const QString campo = QString::fromLatin1(l.campo);
    if (!ExisteColuna(QStringLiteral("reqmat"), campo.toLower())) continue;
    fim = std::max(fim, TopoLinhaReq(l.linha) + kAlturaLinhaReq);
    auto* codigo = new TDBEdit(painel);
    codigo->setObjectName(QStringLiteral("e") + campo);
    codigo->SetDataSource(f.dsp);
    codigo->SetDataField(campo);
    auto* rotulo = new tNovoLabel(painel);
    rotulo->setObjectName(QStringLiteral("l") + campo);
    rotulo->SetCaption(QString::fromUtf8(l.legenda));
    rotulo->SetFocusControl(codigo);
    QLineEdit* nome = nullptr;
    if (l.nome) {
      nome = new QLineEdit(painel);
      nome->setObjectName(QLatin1String(l.nome));
      nome->setReadOnly(true);
      nome->setFocusPolicy(Qt::NoFocus);
    }
    PosicionarLinhaReq(rotulo, *codigo, nome, l.coluna, l.linha);
  }
  ClienteRequisicao(f);
  if (auto* obs = f.findChild<QWidget*>(QStringLiteral("lObs"))) obs->move(obs->x(), fim);
  f.eObs->move(f.eObs->x(), fim);
}

}  // namespace

const MembroDocumento& MembroRequisicao() {
  static const MembroDocumento m = [] {
    MembroDocumento d{QStringLiteral("tcadReqMat"), QStringLiteral("cadReqMat"), QStringLiteral("Requisição de Materiais"),
                      QStringLiteral("CadReqMat"), QStringLiteral("ReqMat"), QStringLiteral("reqmat"),
                      QStringLiteral("itereqma"), QStringLiteral("codreqmat"), QStringLiteral("qua"), QString(),
                      QStringLiteral("valbru"), 20, QStringLiteral("Quant."), QString(), QString(),
                      QStringLiteral("\\ini\\ImpReqMat.ini"), nullptr,
                      {"Cod", "Dat", "Hor", "EntSai", "Pen", "CodUsu", "CodCat", "CodReqMatDes", "CodPedPro",
                       "CodPedSai", "CodResMer", "CodCenCus", "CodPlaCon", "CodTre", "CodSubEmp"}};
    d.CabecalhoProprio = &CabecalhoRequisicao;
    d.LinhasAcessorio = false;
    d.CustoItem.clear();
    d.Lote = true;
    // The grid keeps the widths its font gives (cadreqmat_grade.cpp), never a saved set.
    d.LargurasSalvas = false;
    // A customer typed on the header (transport option) brings no seller: requisitions have none.
    d.VendedorDoCliente = false;
    d.AreaOrdemItens = QStringLiteral("CadPedSai");
    d.FiltrarEmpresa = &FiltrarRequisicoesPorEmpresa;
    // No seller filter and every total shown; the date is today's, never typed.
    d.DireitosConcedidos = {QStringLiteral("VisPedOutVen"), QStringLiteral("VisValTot")};
    d.DireitosNegados = {QStringLiteral("AltDat")};
    return d;
  }();
  return m;
}

tcadReqMat::tcadReqMat(QWidget* dono) : TcadDocumento(MembroRequisicao(), dono) {
  vLatLei = LatenciaLeitorConfigurada();
  vForQua = QStringLiteral("%12n");
  vForValUniVen = QStringLiteral("%8n");
  pInfPag->setVisible(false);
  // A requisition has no seller; its customer is placed with its own rows.
  for (QWidget* w : {static_cast<QWidget*>(eCodVen), static_cast<QWidget*>(eVen)}) w->setVisible(false);
  if (auto* l = findChild<QWidget*>(QStringLiteral("lCodVen"))) l->setVisible(false);
  lCat->setText(QStringLiteral("Empresa:"));
  eDat->setInputMask(QStringLiteral("99/99/9999;_"));
  eDat->setReadOnly(true);
  eCenCus = findChild<QLineEdit*>(QStringLiteral("eCenCus"));
  ePlaCon = findChild<QLineEdit*>(QStringLiteral("ePlaCon"));
  eTre = findChild<QLineEdit*>(QStringLiteral("eTre"));
  eSubEmp = findChild<QLineEdit*>(QStringLiteral("eSubEmp"));
  QWidget* painel = eCodCli->parentWidget();
  eEntSai = CampoSomenteLeituraReq(painel, "eEntSai", QStringLiteral("Movimento:"), 10);
  ePen = CampoSomenteLeituraReq(painel, "ePen", QStringLiteral("Situação:"), 220);
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* campo) {
    static const QStringList comNome{"CodCenCus", "CodPlaCon", "CodTre", "CodSubEmp"};
    if (campo && comNome.contains(campo->FieldName(), Qt::CaseInsensitive)) MostrarNomesCabecalho();
  });
  PlaConIte = ExisteColuna(QStringLiteral("itereqma"), QStringLiteral("codplacon"));
  PrepararGradeRequisicao();
  // Items are changed in place here: the template's button runs this form's alteration.
  disconnect(SpeedButton3, &QPushButton::clicked, this, nullptr);
  connect(SpeedButton3, &QPushButton::clicked, this, [this] { AlterarItem(); });
  Pedido1->setText(QStringLiteral("Requisição"));
  if (EtiquetasMercadoriasDisponiveis()) {
    Etiquetas1 = Imprimir1->addAction(QStringLiteral("Etiquetas de Mercadorias"));
    Etiquetas1->setObjectName(QStringLiteral("EtiquetasdeMercadorias1"));
    AoClicar(Etiquetas1, [this] { EtiquetasClick(); });
  }
  CriarComandosFaturamento();
  AplicarTabelaPreco1 = Movimento1->addAction(QStringLiteral("Aplicar Tabela de Preço"));
  AplicarTabelaPreco1->setObjectName(QStringLiteral("AplicarTabelaPreco1"));
  AoClicar(AplicarTabelaPreco1, [this] { AplicarTabelaPrecoClick(); });
  ImportarSaidas1 = Movimento1->addAction(QStringLiteral("Importar Saídas"));
  ImportarSaidas1->setObjectName(QStringLiteral("ImportarSaidas1"));
  AoClicar(ImportarSaidas1, [this] { ImportarSaidasClick(); });
  ConferirRomaneio1 = Movimento1->addAction(QStringLiteral("Conferir com o romaneio de saída"));
  ConferirRomaneio1->setObjectName(QStringLiteral("ConferirRomaneio1"));
  AoClicar(ConferirRomaneio1, [this] { ConferirRomaneioClick(); });
  CriarComandosIntercambio();
  if (TransporteRequisicao()) PrepararTransporte();
  CodPedAtu = 0;
  dspDataChange();
}

void tcadReqMat::MostrarNomesCabecalho() {
  TcadDocumento::MostrarNomesCabecalho();
  if (!eEntSai) return;   // still being built
  const bool vazio = !p->Active() || p->IsEmpty();
  eEntSai->setText(vazio ? QString() : TextoCabecalho("EntSai") == QLatin1String("S") ? QStringLiteral("SAIDA") : QStringLiteral("ENTRADA"));
  ePen->setText(vazio ? QString() : TextoCabecalho("Pen") == QLatin1String("0") ? QStringLiteral("CONCLUIDO") : QStringLiteral("PENDENTE"));
  const std::pair<QLineEdit*, std::array<const char*, 3>> nomes[] = {
      {eCenCus, {"CodCenCus", "cencus", "cencus"}}, {ePlaCon, {"CodPlaCon", "placon", "placon"}},
      {eTre, {"CodTre", "trecho", "tre"}},          {eSubEmp, {"CodSubEmp", "subemp", "subemp"}},
  };
  for (const auto& [caixa, n] : nomes)
    if (caixa) caixa->setText(NomeDoCodigo(n[0], QLatin1String(n[1]), QLatin1String(n[2])));
}

void tcadReqMat::CompletarLinhaGrade(int linha) {
  if (!PlaConIte) return;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(p.codseq, ''), coalesce(p.placon, '') from itereqma i "
                                                   "join placon p on p.cod = i.codplacon where i.cod = $1"),
                                    {Celula(sgIte, linha, 0).toInt()});
  DefinirCelula(sgIte, linha, 18, r.Linhas() ? TextoEm(r, 0, 0) : QString());
  DefinirCelula(sgIte, linha, 19, r.Linhas() ? TextoEm(r, 0, 1) : QString());
}

void tcadReqMat::IrPara(int cod) {
  p->Refresh();
  p->Locate(QStringLiteral("cod"), cod);
  Recarregar(0);
}

// A new requisition: its direction first (a box closed without a button
// makes an input), then the header written at once.
void tcadReqMat::pBeforeInsert() {
  TcadDocumento::pBeforeInsert();
  const int direcao = ExibirMensagemBotoes(QStringLiteral("Inserindo Requisição de Materiais"),
                                           QStringLiteral("O movimento é uma:"), 2, {1, 2},
                                           {QStringLiteral("&Saida"), QStringLiteral("&Entrada")});
  const int cod = CriarRequisicao(direcao == 1 ? QStringLiteral("S") : QStringLiteral("E"));
  QTimer::singleShot(0, this, [this, cod] { IrPara(cod); });
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

void tcadReqMat::pBeforeEdit() {
  if (CodigoAtual() && !PodeAlterarRequisicao(CodigoAtual())) throw tMeuErro(QStringLiteral("SemMensagem"));
  TcadDocumento::pBeforeEdit();
}

bool tcadReqMat::PodeMudarItens() { return CodigoAtual() && PodeAlterarRequisicao(CodigoAtual()); }

bool tcadReqMat::VoltarReserva(int codItem) { return ItemVeioDeReserva(codItem) && PerguntarVoltarReserva(); }

void tcadReqMat::pBeforeDelete() {
  const int cod = CodigoAtual();
  bool excluida = false;
  if (cod && PodeAlterarRequisicao(cod)) {
    const bool daReserva = ExecutarMeu(QStringLiteral("select 1 from itereqma where codreqmat = $1 and "
                                                      "coalesce(coditeresmer, 0) > 0 limit 1"),
                                       {cod})
                               .Linhas() > 0;
    const bool voltar = daReserva && RegCli.Cadastro[EmpresaAtual].Producao && PerguntarVoltarReserva();
    excluida = ExcluirRequisicao(cod, voltar);
  }
  EncerrarExclusaoDoServico(excluida, [this] { Recarregar(0); });
}

void tcadReqMat::Recarregar(int codItem) {
  p->Refresh();
  vAtuSgIte = true;
  CodPedAtu = 0;
  dspDataChange();
  const int linha = codItem ? LinhaDoItem(codItem) : -1;
  if (linha >= 0) sgIte->setCurrentCell(linha, 3);
}

void tcadReqMat::BitBtn1Click() {
  if (!p->Active() || !PodeMudarItens()) return;
  if (p->Editando()) p->Post();
  const int cod = CodigoAtual();
  MarcarUsuarioRequisicao(cod);
  sgIte->setFocus();
  NumTab = QString::number(TabelaPrecoPadrao);
  PorRea = Decimal();
  if (Direito("SolNumTab") && SolTab() != 1) return;
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  PrepararDialogoItem(*d, false);
  for (QWidget* w : std::initializer_list<QWidget*>{d->ePorCom, d->lPorCom, d->eValCus, d->lValCus}) w->setVisible(false);
  d->pNumLot->setVisible(VerificarPermissao(QStringLiteral("VisNumLot"), QStringLiteral("CadPedEnt")));
  d->eCodMer->Latencia = vLatLei;
  d->TipMov = QStringLiteral("CadReqMat");
  const QString secao = objectName() + QStringLiteral(".InsPro.") + Pg.gCodUsuario.trimmed();
  const auto posicao = [&secao](const char* chave) {
    const int v = LerValorIni(QStringLiteral("\\ini\\telas.ini"), secao, QLatin1String(chave), QStringLiteral("0")).toInt();
    return v < 0 || v > 500 ? 0 : v;   // a position off the usual screen starts again at the corner
  };
  if (const int esquerda = posicao("LefInsPro"), topo = posicao("TopInsPro"); esquerda || topo) d->move(esquerda, topo);
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    d->NumTab = NumTab;
    d->PorRea = PorRea;
    if (d->ShowModal() != mrOk) break;
    std::vector<QuantidadeRequisicao> itens;
    for (const ItemDocumento& i : ItensDoDialogo(*d)) itens.push_back({QString::number(i.CodMer), i.Quantidade});
    if (itens.empty()) continue;
    const int item = InserirItensRequisicao(cod, itens, ConverterMoeda(d->eVal->text()), d->mDesIte->toPlainText(),
                                            d->eNumLot->text().trimmed());
    Recarregar(item);
  }
  // Where the user left the dialog, for the next entry.
  GravarValorIni(QStringLiteral("\\ini\\telas.ini"), secao, QStringLiteral("LefInsPro"), QString::number(d->x()));
  GravarValorIni(QStringLiteral("\\ini\\telas.ini"), secao, QStringLiteral("TopInsPro"), QString::number(d->y()));
  delete d.data();
  SomarItems();
}

void tcadReqMat::AlterarItem() {
  if (!p->Active() || !PodeMudarItens()) return;
  const int linha = sgIte->currentRow();
  if (sgIte->rowCount() == 0 || linha < 0) return;
  const int codItem = Celula(sgIte, linha, 0).toInt();
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(qua, 0) from itereqma where cod = $1"), {codItem});
  if (r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos"), 1, 1);
    return;
  }
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  PrepararDialogoItem(*d, true);
  d->Alterando = true;
  d->TipMov = QStringLiteral("CadReqMat");
  d->eQua->setText(FormatarValorItem(vForQua, DecimalEm(r, 0, 0)).remove(SeparadorMilharAtual()).trimmed());
  d->eCodMer->setText(Celula(sgIte, linha, 3));
  d->eVal->setText(Celula(sgIte, linha, 7).remove(SeparadorMilharAtual()).trimmed());
  if (d->ShowModal() == mrOk) {
    const std::vector<ItemDocumento> itens = ItensDoDialogo(*d);
    if (!itens.empty()) {
      const ItemDocumento& novo = itens.back();
      // Asked before the alteration's transaction, which then returns without asking.
      const bool voltar = novo.Quantidade < DecimalEm(r, 0, 0) && VoltarReserva(codItem);
      AlterarItemRequisicao(CodigoAtual(), codItem, QString::number(novo.CodMer), novo.Quantidade, novo.Val, voltar);
      Recarregar(codItem);
    }
  }
  delete d.data();
  SomarItems();
}

void tcadReqMat::SpeedButton1Click() {
  if (!p->Active() || !PodeMudarItens()) return;
  const int linha = sgIte->currentRow();
  if (sgIte->rowCount() == 0 || linha < 0) return;
  const int cod = CodigoAtual();
  MarcarUsuarioRequisicao(cod);
  const int codItem = Celula(sgIte, linha, 0).toInt();
  ExcluirItemRequisicao(cod, codItem, VoltarReserva(codItem));
  Recarregar(0);
  if (sgIte->rowCount()) sgIte->setCurrentCell(std::min(linha, sgIte->rowCount() - 1), 3);
  SomarItems();
}

void tcadReqMat::AplicarTabelaPrecoClick() {
  if (!p->Active() || !PodeMudarItens()) return;
  QString tabela, percentual;
  if (!PedirTabelaPrecoRequisicao(tabela, percentual)) return;
  AplicarTabelaPrecoRequisicao(CodigoAtual(), tabela, percentual);
  Recarregar(0);
}

void tcadReqMat::ImportarSaidasClick() {
  const int saida = EscolherSaidaRequisicao();
  if (!saida) return;
  const int nova = ImportarSaidaRequisicao(saida);
  if (!nova) return;
  IrPara(nova);
  ExibirMensagem(QStringLiteral("Importação de Requisições"), QStringLiteral("Importação concluída"), 4, 1);
}

void tcadReqMat::ConferirRomaneioClick() {
  if (!p->Active() || !CodigoAtual()) return;
  if (CategoriaAtual == 0) {
    ExibirMensagem(QStringLiteral("Não pode conferir"),
                   QStringLiteral("Esta rotina pode ser usada somente por empresas que utilizam mais de uma "
                                  "categoria/empresa no mesmo banco de dados. Consulte o suporte da Zelkor Sistemas "
                                  "para mais detalhes."),
                   1, 1);
    return;
  }
  if (TextoCabecalho("EntSai") == QLatin1String("S")) {
    ExibirMensagem(QStringLiteral("Não pode conferir"), QStringLiteral("O romaneio que você acessou não é de entrada."), 1, 1);
    return;
  }
  ConferirComRomaneioSaida(CodigoAtual());
}

void tcadReqMat::EtiquetasClick() {
  if (!p->Active() || !CodigoAtual()) return;
  MostrarEtiquetasMercadorias(LinhasEtiquetasRequisicao(CodigoAtual()));
}
