#include "sales/documents/caddocumento.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVariant>

#include "business/boletos.h"
#include "business/grade_celulas.h"
#include "business/itens_origem.h"
#include "business/limites.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/texto/separadores.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/pesquisar_tabela.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/editbarr.h"
#include "sales/documents/itens_documento.h"
#include "sales/documents/plano_documento.h"
#include "sales/documents/soltab.h"
#include "sales/order/itementry/desenho_descricao_item.h"
#include "sales/order/itementry/formato_item.h"
#include "sales/order/itementry/movinspro.h"
#include "ui_caddocumento.h"

namespace {

// Grid columns: title and width in characters (0 hidden).
struct ColunaDocumento {
  int coluna;
  const char* titulo;
  int largura;
};

const ColunaDocumento kColunasDocumento[] = {
    {0, "", 0},        {1, "", 0},          {2, "", 0},         {3, "Referência", 13}, {4, "Mercadoria", 35},
    {5, "Uni", 2},     {6, "", 9},          {7, "Vlr Unit", 8}, {8, "Vlr Total", 9},   {9, "%Com", 0},
    {10, "Vlr Cust", 8}, {11, "Vlr TotC", 9}, {12, "", 0},      {13, "", 0},           {14, "", 0},
    {15, "Tam", 3},    {16, "Cód", 3},      {17, "Padrão", 20}, {21, "", 12},
};


QString FormatoConfigDoc(const char* chave, const char* padrao) {
  return QStringLiteral("%") + LerTabelaConfig(QString::fromLatin1(chave), QString::fromLatin1(padrao)) +
         QStringLiteral("n");
}

}  // namespace

TcadDocumento::TcadDocumento(const MembroDocumento& membro, QWidget* dono) : TForm(dono), Membro(membro) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(membro.Cabecalho);
  p->SetIndexFieldNames(QStringLiteral("cod"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tcadDocumento ui;
  ui.setupUi(this);
  setObjectName(membro.Nome);
  setWindowTitle(membro.Legenda);
  LigarComponentesCadastro(ui);
  tbPri = ui.tbPri, sbDad = ui.sbDad;
  eCod = ui.eCod, eDat = ui.eDat, eCodCli = ui.eCodCli, eCodVen = ui.eCodVen, eCodCat = ui.eCodCat;
  DBEdit3 = ui.DBEdit3, eObs = ui.eObs, eValBru = ui.eValBru, eCat = ui.eCat;
  eCli = ui.eCli, eVen = ui.eVen;
  lCat = ui.lCodCat, lPorCom = ui.lPorCom, lValBru = ui.lValBru;
  lPro = ui.lPro, lPedSai = ui.lPedSai, lGerFin = ui.lGerFin, Image1 = ui.Image1;
  BitBtn1 = ui.BitBtn1, SpeedButton3 = ui.SpeedButton3, SpeedButton1 = ui.SpeedButton1;
  sgIte = ui.sgIte, sgTot = ui.sgTot, sgTem = ui.sgTem, gParPed = ui.gParPed;
  pInfPag = ui.pInfPag, pCriPar = ui.pCriPar, pDesPar = ui.pDesPar;
  eValEnt = ui.eValEnt, eNumPar = ui.eNumPar, Button1 = ui.Button1, bReCriPar = ui.bReCriPar;
  lConPag = ui.lConPag, Movimento1 = ui.Movimento1, Imprimir1 = ui.Imprimir1;
  // The header value the items feed; the commission only where the header has one.
  eValBru->setProperty("DataField", membro.Valor.isEmpty() ? QVariant() : QVariant(membro.Valor));
  if (!membro.CamposProprios.contains(QStringLiteral("PorCom"), Qt::CaseInsensitive)) {
    DBEdit3->setProperty("DataField", QVariant());
    DBEdit3->setProperty("DataSource", QVariant());
  }
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);

  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(bReCriPar, &QPushButton::clicked, this, [this] { bReCriParClick(true); });
  SeguirFoco([this](QWidget*, QWidget* agora) {
    if (agora == eValEnt) eValEntEnter();
  });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  OnShow = [this](TForm&) { FormShow(); };
  // The layout while it is being edited, a pending header edit, then the
  // generic close.
  OnClose = [this](TForm& f, TCloseAction& acao) {
    GravarDisposicao();
    if (p->Active() && p->Editando()) p->Post();
    SalvarEstadoFormulario(f, acao);
  };
  p->AfterScroll = [this](TDataSet&) { dspDataChange(); };
  p->BeforeInsert = [this](TDataSet&) { pBeforeInsert(); };
  p->AfterInsert = [this](TDataSet&) { pAfterInsert(); };
  p->BeforeEdit = [this](TDataSet&) { pBeforeEdit(); };
  p->BeforeDelete = [this](TDataSet&) { pBeforeDelete(); };
  p->AfterPost = [this](TDataSet&) { pAfterPost(); };
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* campo) { dspDataChange(campo); });
  // The company's name follows its code box whatever changed it: a record
  // shown, the look-up's choice, a code typed.
  connect(eCodCat, &QLineEdit::textChanged, this, [this] { MostrarEmpresa(); });
  CriarComandosImpressao();
  FormCreate();
}

TcadDocumento::~TcadDocumento() = default;

bool TcadDocumento::Direito(const char* chave, bool areaVenda) const {
  const QString nome = QString::fromLatin1(chave);
  if (!areaVenda && Membro.DireitosConcedidos.contains(nome, Qt::CaseInsensitive)) return true;
  if (!areaVenda && Membro.DireitosNegados.contains(nome, Qt::CaseInsensitive)) return false;
  return VerificarPermissao(QString::fromLatin1(chave), areaVenda ? QStringLiteral("CadPedSai") : Membro.Area);
}

void TcadDocumento::FormCreate() {
  if (Membro.CorrigirTabela) Membro.CorrigirTabela();
  FiltrarCabecalho();
  vForValUniVen = FormatoConfigDoc("ForValUniVen", "8.2");
  vForValUniCus = Membro.FormatoCusto.isEmpty() ? FormatoConfigDoc("ForValUniCus", "8.2") : Membro.FormatoCusto;
  vForQua = FormatoConfigDoc("ForQuaVen", "6.2");
  const bool visCat = Direito("VisCat", true);
  eCat->setVisible(visCat), lCat->setVisible(visCat), eCodCat->setVisible(visCat);
  const bool comissao = Direito("MudPorCom", true);
  DBEdit3->setVisible(comissao), lPorCom->setVisible(comissao);
  PrepararGrades();
  if (Membro.LargurasSalvas) AplicarLargurasSalvas();
  if (Membro.CabecalhoProprio) Membro.CabecalhoProprio(*this);
  CriarCamposUsuario();
  LigarCamposDoMembro();
  PrepararFormulario(*this);
  DeclararObservacao();
  eDat->setReadOnly(!Direito("AltDat"));
  CodPedAtu = 0;
  dspDataChange();
  const bool totais = Direito("VisValTot");
  lValBru->setVisible(totais && !Membro.Valor.isEmpty()), eValBru->setVisible(totais && !Membro.Valor.isEmpty());
  Timer1->start();
}

// The company of the session and, without VisPedOutVen, the user's seller.
void TcadDocumento::FiltrarCabecalho() {
  QString filtro;
  const bool empresa = CategoriaAtual != 0;
  eCodCat->setEnabled(!empresa), eCat->setEnabled(!empresa);
  if (empresa && (!Membro.FiltrarEmpresa || Membro.FiltrarEmpresa())) filtro = QStringLiteral("CodCat=") + QString::number(CategoriaAtual);
  if (!Direito(qPrintable(Membro.DireitoOutrosVendedores))) {
    if (!filtro.isEmpty()) filtro += QStringLiteral(" and ");
    bool numero = false;
    const int vendedor = Pg.gCodVendedor.trimmed().toInt(&numero);
    if (!numero) {
      QString texto = Membro.TextoSemVendedor;
      if (texto.contains(QLatin1String("%1"))) texto = texto.arg(Pg.gUsuario, Pg.gCodUsuario);
      ExibirMensagem(Membro.TituloSemVendedor, texto, 4, 1);
      filtro += QStringLiteral(" codven=9999");
    } else {
      filtro += QStringLiteral(" codven=") + QString::number(vendedor);
    }
  }
  p->SetFilter(filtro);
  p->SetFiltered(!filtro.isEmpty());
}

void TcadDocumento::PrepararGrades() {
  QFont fonte = sgIte->font();
  fonte.setPointSize(12);
  sgIte->setFont(fonte);
  sgTot->setFont(fonte);
  const QFontMetrics fm(fonte);
  const int m = fm.horizontalAdvance(QLatin1Char('M'));
  sgIte->setColumnCount(Membro.Colunas);
  sgIte->setRowCount(0);
  sgTot->setColumnCount(Membro.Colunas);
  sgTot->setRowCount(1);
  sgTot->horizontalHeader()->hide();
  for (QTableWidget* g : {sgIte, sgTot}) {
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(fm.height() + 4);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
  }
  sgTot->setFixedHeight(fm.height() + 4 + 12);
  QStringList titulos;
  for (int c = 0; c < Membro.Colunas; ++c) titulos << QString();
  const bool custo = Direito("MudValCus", true);
  for (const ColunaDocumento& c : kColunasDocumento) {
    if (c.coluna >= Membro.Colunas) continue;
    titulos[c.coluna] = c.coluna == 6 ? Membro.TituloQuantidade
                        : c.coluna == 21 ? Membro.TituloPedida
                                         : QString::fromUtf8(c.titulo);
    const int largura = c.coluna == 4 ? Membro.LarguraProduto : c.coluna == 6 ? Membro.LarguraQuantidade : c.largura;
    const bool oculta = largura == 0 || ((c.coluna == 10 || c.coluna == 11) && !custo);
    for (QTableWidget* g : {sgIte, sgTot}) {
      g->setColumnWidth(c.coluna, largura * m + 4);
      g->setColumnHidden(c.coluna, oculta);
    }
  }
  for (int c = 18; c <= 20 && c < Membro.Colunas; ++c)
    for (QTableWidget* g : {sgIte, sgTot}) g->setColumnHidden(c, true);
  sgIte->setHorizontalHeaderLabels(titulos);
  DesenharDescricaoItens(sgIte, 4);
  connect(sgIte, &QTableWidget::currentCellChanged, this, [this](int linha) { MostrarFoto(linha); });
}

// The reference's picture (PastaImagens/<reference>_a.jpg) of the current
// row; hidden when there is none.
void TcadDocumento::MostrarFoto(int linha) {
  const QString ref = linha >= 0 ? Celula(sgIte, linha, 3).trimmed() : QString();
  const QString arquivo = ref.isEmpty() ? QString() : ResolverCaminho(PastaImagens + QStringLiteral("/") + ref + QStringLiteral("_a.jpg"));
  const QPixmap foto = !arquivo.isEmpty() && QFile::exists(arquivo) ? QPixmap(arquivo) : QPixmap();
  Image1->setPixmap(foto);
  Image1->setVisible(!foto.isNull());
}

QString TcadDocumento::TextoCabecalho(const char* nome) const {
  const TField* f = p->Active() ? p->FindField(QLatin1String(nome)) : nullptr;
  return f && !f->IsNull() ? f->AsString().trimmed() : QString();
}

int TcadDocumento::CodigoAtual() const {
  if (!p->Active() || p->IsEmpty() || p->State() == TDataSetState::dsInsert) return 0;
  return p->FieldByName(QStringLiteral("cod"))->AsInteger();
}

int TcadDocumento::LinhaDoItem(int cod) const {
  for (int l = 0; l < sgIte->rowCount(); ++l)
    if (Celula(sgIte, l, 0).toInt() == cod) return l;
  return -1;
}

QString TcadDocumento::NomeDoCodigo(const char* campo, const QString& tabela, const QString& coluna) const {
  const TField* f = p->FindField(QString::fromLatin1(campo));
  if (!f || f->IsNull()) return QString();
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(%1::text, '') from %2 where cod = $1")
                                        .arg(coluna, tabela),
                                    {f->AsInteger()});
  return r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString();
}

void TcadDocumento::MostrarEmpresa() {
  PreencherPorCodigo(QStringLiteral("Categori"), {QStringLiteral("Cod")}, {eCat}, {QStringLiteral("Cat")},
                     {eCodCat->text().trimmed()});
}

void TcadDocumento::MostrarNomesCabecalho() {
  const auto [tabela, coluna] = NomeDaParte();
  eCli->setText(NomeDoCodigo("CodCli", tabela, coluna));
  eVen->setText(NomeDoCodigo("CodVen", QStringLiteral("vendedor"), QStringLiteral("ven")));
}

void TcadDocumento::dspDataChange(TField* campo) {
  if (!p->Active()) return;
  if (!campo || campo->FieldName().compare(QLatin1String("CodCli"), Qt::CaseInsensitive) == 0 ||
      campo->FieldName().compare(QLatin1String("CodVen"), Qt::CaseInsensitive) == 0)
    MostrarNomesCabecalho();
  const auto marcado = [this](const char* campo) {
    const TField* f = p->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() && f->AsInteger() == 1;
  };
  lGerFin->setVisible(marcado("ConRec"));
  lPro->setVisible(marcado("Pro"));
  lPedSai->setVisible(marcado("TemVen"));
  if (campo && Membro.VendedorDoCliente &&
      campo->FieldName().compare(QLatin1String("CodCli"), Qt::CaseInsensitive) == 0 && p->Editando() &&
      !campo->IsNull()) {
    // The customer's own seller becomes the document's.
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select codven::text from cliente where cod = $1"), {campo->AsInteger()});
    bool inteiro = false;
    const int vendedor = r.Linhas() ? TextoEm(r, 0, 0).toInt(&inteiro) : 0;
    TField* codVen = p->FieldByName(QStringLiteral("CodVen"));
    if (inteiro && codVen->AsInteger() != vendedor) codVen->SetAsInteger(vendedor);
    return;
  }
  if (campo) return;
  if (CodigoAtual() != CodPedAtu || vAtuSgIte) ReconstruirGrade(-1);
  MostrarPlano();
}

void TcadDocumento::ReconstruirGrade(int linhaAtual) {
  vAtuSgIte = false;
  CodPedAtu = CodigoAtual();
  const QString obs = Membro.ItensComObservacao ? QStringLiteral("coalesce(i.obs, '')") : QStringLiteral("''");
  const QString principais =
      Membro.LinhasAcessorio ? QStringLiteral(" and coalesce(i.coditeped, 0) <= 0") : QString();
  const QString custo = Membro.CustoItem.isEmpty() ? QStringLiteral("0")
                                                   : QStringLiteral("coalesce(i.") + Membro.CustoItem + QStringLiteral(", 0)");
  QString entregue = Membro.Entregue.isEmpty() ? QStringLiteral("0")
                                               : QStringLiteral("coalesce(i.") + Membro.Entregue + QStringLiteral(", 0)");
  // A closed line counts as delivered in full: nothing of it is pending.
  if (!Membro.Encerrado.isEmpty())
    entregue = QStringLiteral("case when coalesce(i.%1, 0) = 1 then coalesce(i.%2, 0) else %3 end")
                   .arg(Membro.Encerrado, Membro.Quantidade, entregue);
  const QString valor = Membro.ValorItem.isEmpty() ? QStringLiteral("0")
                                                   : QStringLiteral("coalesce(i.") + Membro.ValorItem + QStringLiteral(", 0)");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.cod, i.%1, i.codmer, coalesce(m.codbar, ''), coalesce(m.mer, ''), %6, "
                     "coalesce(m.uni, ''), coalesce(i.%2, 0), %3, %10, %9, "
                     "coalesce(s.tip::text, ''), coalesce(m.codtam::text, ''), coalesce(m.codpad::text, ''), "
                     "coalesce(pm.padmer, ''), %8 from %4 i left join mercador m on m.cod = i.codmer "
                     "left join secmer s on s.cod = m.codsecmer left join padmer pm on pm.cod = m.codpad "
                     "where i.%1 = $1%7 order by %5")
          .arg(Membro.Ligacao, Membro.Quantidade, entregue, Membro.Itens,
               OrdemDosItens(), obs,
               principais, Membro.Lote ? QStringLiteral("coalesce(i.numlot, '')") : QStringLiteral("''"), custo,
               valor),
      {CodPedAtu});
  sgIte->setRowCount(r.Linhas());
  for (int l = 0; l < r.Linhas(); ++l) {
    const Decimal qua = DecimalEm(r, l, 7), ent = DecimalEm(r, l, 8), val = DecimalEm(r, l, 9), cus = DecimalEm(r, l, 10);
    const Decimal pendente = qua - ent > Decimal() ? qua - ent : Decimal();
    const QString pendenteTexto = FormatarValorItem(vForQua, pendente);
    const Decimal mostrado = ConverterMoeda(pendenteTexto);
    const QString obs = TextoEm(r, l, 5);
    DefinirCelula(sgIte, l, 0, TextoEm(r, l, 0).rightJustified(10, u'0'));
    DefinirCelula(sgIte, l, 1, TextoEm(r, l, 1));
    DefinirCelula(sgIte, l, 2, TextoEm(r, l, 2));
    DefinirCelula(sgIte, l, 3, TextoEm(r, l, 3));
    const QString lote = TextoEm(r, l, 15).trimmed();
    DefinirCelula(sgIte, l, 4,
                 TextoEm(r, l, 4) + (lote.isEmpty() ? QString() : QStringLiteral(" Lote ") + lote) + QStringLiteral("\r") + obs);
    DefinirCelula(sgIte, l, 5, TextoEm(r, l, 6));
    DefinirCelula(sgIte, l, 6, pendenteTexto);
    DefinirCelula(sgIte, l, 7, FormatarValorItem(vForValUniVen, val));
    DefinirCelula(sgIte, l, 8, FormatarValorItem(QStringLiteral("%9n"), mostrado * val));
    DefinirCelula(sgIte, l, 10, FormatarValorItem(vForValUniCus, cus));
    DefinirCelula(sgIte, l, 11, FormatarValorItem(QStringLiteral("%9n"), mostrado * cus));
    DefinirCelula(sgIte, l, 12, TextoEm(r, l, 11));
    DefinirCelula(sgIte, l, 15, TextoEm(r, l, 12));
    DefinirCelula(sgIte, l, 16, TextoEm(r, l, 13));
    DefinirCelula(sgIte, l, 17, TextoEm(r, l, 14));
    if (Membro.Colunas > 21) DefinirCelula(sgIte, l, 21, FormatarValorItem(vForQua, qua));
    CompletarLinhaGrade(l);
    AjustarAlturaDescricaoItem(sgIte, l, 4);
  }
  if (r.Linhas()) sgIte->setCurrentCell(linhaAtual >= 0 && linhaAtual < r.Linhas() ? linhaAtual : 0, 3);
  SomarItems();
}

QString TcadDocumento::OrdemDosItens() const {
  const QString area = Membro.AreaOrdemItens.isEmpty() ? QStringLiteral("CadPedSai") : Membro.AreaOrdemItens;
  if (VerificarPermissao(QStringLiteral("OrdIteCodBar"), area)) return QStringLiteral("m.codbar, i.cod");
  if (Membro.OrdemPorDescricao && VerificarPermissao(QStringLiteral("OrdIteMer"), area))
    return QStringLiteral("m.mer, i.cod");
  return QStringLiteral("i.cod");
}

void TcadDocumento::SomarItems() {
  Decimal pedida, pendente, custo;
  const Decimal total = ValorTotalItens();
  for (int l = 0; l < sgIte->rowCount(); ++l) {
    if (Membro.Colunas > 21) pedida += ConverterMoeda(Celula(sgIte, l, 21));
    pendente += ConverterMoeda(Celula(sgIte, l, 6));
    custo += ConverterMoeda(Celula(sgIte, l, 11));
  }
  if (Membro.Colunas > 21) DefinirCelula(sgTot, 0, 21, FormatarValorItem(vForQua, pedida));
  DefinirCelula(sgTot, 0, 6, FormatarValorItem(vForQua, pendente));
  DefinirCelula(sgTot, 0, 8, Direito("VisValTot") ? FormatarValorItem(QStringLiteral("%9n"), total) : QString());
  DefinirCelula(sgTot, 0, 11, FormatarValorItem(QStringLiteral("%9n"), custo));
}

void TcadDocumento::MostrarPlano(bool aVista) {
  const std::vector<ParcelaDocumento> plano = LerPlanoDocumento(Membro, CodigoAtual());
  gParPed->setColumnCount(2);
  gParPed->setHorizontalHeaderLabels({QStringLiteral("Vencimento"), QStringLiteral("Valor")});
  gParPed->setRowCount(int(plano.size()));
  QStringList datas;
  for (int i = 0; i < int(plano.size()); ++i) {
    DefinirCelula(gParPed, i, 0, plano[i].Dat.toString(QStringLiteral("dd/MM/yyyy")));
    DefinirCelula(gParPed, i, 1, FormatarValorItem(QStringLiteral("%.2f"), plano[i].Val));
    datas << plano[i].Dat.toString(QStringLiteral("dd/MM/yyyy"));
  }
  const QDate base = CodigoAtual() ? p->FieldByName(QStringLiteral("Dat"))->AsDate() : QDate();
  const QString prazos = base.isValid() ? CalcularPrazosVencimentos(datas.join(u';'), nullptr, base) : QString();
  const QString condicao = prazos.isEmpty() ? QString() : prazos + QStringLiteral(" dias");
  lConPag->setText(aVista && Membro.PrazoAVista && condicao == QLatin1String("0 dias") ? QStringLiteral("A Vista")
                                                                                       : condicao);
  MostrarFaceCriar(plano.empty());
}

void TcadDocumento::MostrarFaceCriar(bool criar) {
  pCriPar->setVisible(criar);
  pDesPar->setVisible(!criar);
}

void TcadDocumento::FormShow() {
  sgIte->setFocus();
  // The party box looks up the table the member names its party by, which
  // a member may choose by its mode (customers or suppliers).
  eCodCli->setProperty(PropriedadeTabelaPesquisa, NomeDaParte().first);
  setWindowTitle(Membro.Legenda + QStringLiteral(" - ") + Pg.gUsuario);
  bool numero = false;
  const int cod = AbrirNoCodigo.trimmed().toInt(&numero);
  if (numero && p->Active()) {
    const QString indice = p->IndexFieldNames();
    p->SetIndexFieldNames(QStringLiteral("cod"));
    p->Locate(QStringLiteral("cod"), cod);
    p->SetIndexFieldNames(indice);
    dspDataChange();
  }
}

void TcadDocumento::Timer1Timer() {
  for (QAction* a : findChildren<QAction*>()) {
    if (a->objectName().compare(QLatin1String("Alterar1"), Qt::CaseInsensitive) != 0) continue;
    const bool livre = !p->Editando();
    if (a->isEnabled() != livre) a->setEnabled(livre);
  }
}

int TcadDocumento::SolTab() {
  QPointer<TmovSolTab> d;
  if (!CriarFormulario(d)) return 2;
  d->ePorRea->setText(QStringLiteral("0"));
  int resultado = d->ShowModal();
  const QString codigo = d->eCodTabPre->Text().trimmed();
  const Decimal reajuste = ConverterMoeda(d->ePorRea->text());
  delete d;
  if (resultado != mrOk) return 2;
  bool numero = false;
  const int cod = codigo.toInt(&numero);
  const ResultadoPg r = numero ? ExecutarMeu(QStringLiteral("select coalesce(ativo, 1) from tabpre where cod = $1"), {cod})
                               : ResultadoPg();
  if (!numero || r.Linhas() == 0 || InteiroEm(r, 0, 0) != 1) return 2;
  NumTab = QString::number(cod);
  PorRea = reajuste;
  return 1;
}

// Header events.

void TcadDocumento::pBeforeInsert() {
  if (Conexao && Conexao->InTransaction()) {
    const QDateTime agora = Relogio::Agora();
    GravarValorIni(QStringLiteral("\\ini\\log.ini"), Membro.SecaoErroTransacao,
                   agora.toString(QStringLiteral("dd/MM/yyyy-hh:mm:ss")), QString());
    ExibirMensagem(QStringLiteral("Teste de novos recursos"),
                   QStringLiteral("Devido a testes de novos recursos, favor fechar o programa e tentar inserir novamente"),
                   4, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
}

void TcadDocumento::pAfterInsert() {
  MostrarFaceCriar(true);
  p->FieldByName(Membro.Valor)->SetAsInteger(0);
  p->FieldByName(QStringLiteral("Dat"))->SetAsDate(Relogio::Agora().date());
  if (CategoriaAtual != 0) p->FieldByName(QStringLiteral("CodCat"))->SetAsInteger(CategoriaAtual);
  if (!Direito(qPrintable(Membro.DireitoOutrosVendedores))) {
    p->FieldByName(QStringLiteral("CodVen"))->SetAsString(Pg.gCodVendedor);
    eCodVen->setReadOnly(true);
  }
  CodPedAtu = -1;
  dspDataChange();
}

// With GravarLogPedidos every stored header is written to \ini\logPed.ini.
void TcadDocumento::pAfterPost() {
  eCodVen->setReadOnly(false);
  if (!OpcaoInstalacaoLigada(QStringLiteral("GravarLogPedidos"))) return;
  QString valor;
  for (const auto& f : p->Fields()) valor += f->FieldName() + QLatin1Char('=') + f->AsString() + QLatin1Char('\t');
  GravarValorIni(QStringLiteral("\\ini\\logPed.ini"), QStringLiteral("Pedidos"),
                 Relogio::Agora().toString(QStringLiteral("dd/MM/yyyy-hh:mm:ss")), valor);
}

void TcadDocumento::pBeforeEdit() {
  eCodVen->setReadOnly(false);
  eDat->setReadOnly(!Direito("AltDat"));
}

QStringList TcadDocumento::CamposLivresConcluido(const QString& secao) const {
  ExibirMensagem(QStringLiteral("Pedido concluído"),
                 QStringLiteral("Alguns campos não serão alterados pois esse pedido já está concluído"), 1, 1);
  const QString arquivo = ResolverCaminho(QStringLiteral("\\ini\\TabGer.ini"));
  return QFileInfo::exists(arquivo) ? TIni(arquivo).ReadSection(secao) : QStringList();
}

void TcadDocumento::pBeforeDelete() {
  std::vector<int> itens;
  for (int l = 0; l < sgIte->rowCount(); ++l) itens.push_back(Celula(sgIte, l, 0).toInt());
  if (ExcluirDocumento(Membro, CodigoAtual(), itens)) QTimer::singleShot(0, this, [this] { Recarregar(); });
  // The rows went in the transaction above; the data set deletes nothing itself.
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

void TcadDocumento::EncerrarExclusaoDoServico(bool excluido, std::function<void()> recarregar) {
  if (excluido) QTimer::singleShot(0, this, std::move(recarregar));
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

void TcadDocumento::Recarregar() {
  p->Refresh();
  CodPedAtu = 0;
  dspDataChange();
}

// Items.

bool TcadDocumento::PodeMudarItens() { return true; }

void TcadDocumento::PrepararDialogoItem(TmovInsPro& d, bool alterando) {
  d.NumTab = NumTab;
  d.PorRea = PorRea;
  d.vMudValUni = Direito("MudValUni", true);
  d.ePorCom->setVisible(alterando && Direito("MudPorCom", true));
  d.lPorCom->setVisible(alterando && Direito("MudPorCom", true));
  const bool custo = Direito("MudValCus", true);
  d.eValCus->setVisible(custo);
  d.lValCus->setVisible(custo);
  d.pNumLot->setVisible(Membro.Lote && Direito("VisNumLot", true));
  d.TipMov = QStringLiteral("CadPedSai");
  d.ForQua = vForQua;
  d.ForVal = vForValUniVen;
  d.ForCus = vForValUniCus;
}

std::vector<ItemDocumento> TcadDocumento::ItensDoDialogo(TmovInsPro& d) const {
  std::vector<ItemDocumento> itens;
  for (int c = 0; c < d.sgQua->columnCount(); ++c) {
    const int codMer = Celula(d.sgQua, 0, c).trimmed().toInt();
    const Decimal qua = ConverterMoeda(Celula(d.sgQua, 2, c));
    if (codMer <= 0 || qua <= Decimal()) continue;
    itens.push_back({codMer, qua, ConverterMoeda(d.eVal->text()), ConverterMoeda(d.eValCus->text()),
                     d.mDesIte->toPlainText(), Membro.Lote ? d.eNumLot->text().trimmed() : QString()});
  }
  return itens;
}

void TcadDocumento::BitBtn1Click() {
  if (!p->Active() || !PodeMudarItens()) return;
  pBeforeEdit();
  if (CodigoAtual() && !bReCriParClick()) {
    // The plan stays with its receivable; the items may still change.
  }
  if (p->Editando()) p->Post();
  if (!CodigoAtual()) return;
  sgIte->setFocus();
  NumTab = QString::number(TabelaPrecoPadrao);
  if (Direito("SolNumTab", true)) SolTab();
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  PrepararDialogoItem(*d, false);
  const bool somar = Direito("SomQuaRefRep");
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    if (d->ShowModal() != mrOk) break;
    const std::vector<ItemDocumento> itens = ItensDoDialogo(*d);
    if (itens.empty()) continue;
    const int ultima = InserirItensDocumento(Membro, CodigoAtual(), itens, somar);
    p->Refresh();
    vAtuSgIte = true;
    ReconstruirGrade(-1);
    if (ultima) sgIte->setCurrentCell(std::max(0, LinhaDoItem(ultima)), 3);
    if (ultima && Direito("InsAceAut", true)) AcessoriosItemInserido();
    if (ultima) DepoisDeInserirItem(ultima);
  }
  delete d;
  SomarItems();
}

void TcadDocumento::SpeedButton3Click() {
  if (!p->Active() || !PodeMudarItens()) return;
  pBeforeEdit();
  NumTab = QString::number(TabelaPrecoPadrao);
  const int linha = sgIte->currentRow();
  if (sgIte->rowCount() == 0 || linha < 0) return;
  const int cod = Celula(sgIte, linha, 0).toInt();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(%1, 0), coalesce(obs, '') from %2 where cod = $1").arg(Membro.Quantidade, Membro.Itens),
      {cod});
  if (r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos"), 1, 1);
    return;
  }
  const Decimal anterior = ConverterMoeda(Celula(sgIte, linha, 8));
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  PrepararDialogoItem(*d, true);
  d->Alterando = true;
  d->eQua->setText(FormatarValorItem(vForQua, DecimalEm(r, 0, 0)).remove(SeparadorMilharAtual()));
  d->eCodMer->setText(Celula(sgIte, linha, 3));
  d->eVal->setText(Celula(sgIte, linha, 7).remove(SeparadorMilharAtual()).trimmed());
  d->mDesIte->setPlainText(TextoEm(r, 0, 1));
  if (d->ShowModal() == mrOk) {
    const std::vector<ItemDocumento> itens = ItensDoDialogo(*d);
    if (!itens.empty() && AlterarItemDocumento(Membro, CodigoAtual(), cod, itens.back(), anterior)) {
      p->Refresh();
      vAtuSgIte = true;
      ReconstruirGrade(linha);
    }
  }
  delete d;
  SomarItems();
}

void TcadDocumento::SpeedButton1Click() {
  if (!p->Active() || !PodeMudarItens()) return;
  pBeforeEdit();
  if (Membro.PerguntarExclusaoItem &&
      ExibirMensagem(QStringLiteral("Excluindo Item"), QStringLiteral("Deseja excluir o item selecionado?"), 2, 3) != 1)
    return;
  bReCriParClick();
  const int linha = sgIte->currentRow();
  if (sgIte->rowCount() == 0 || linha < 0) return;
  if (ExcluirItemDocumento(Membro, CodigoAtual(), Celula(sgIte, linha, 0).toInt())) {
    p->Refresh();
    vAtuSgIte = true;
    ReconstruirGrade(std::min(linha, sgIte->rowCount() - 2));
  }
  SomarItems();
}

// The plan.

Decimal TcadDocumento::ValorLiquidoDocumento() const {
  const Decimal bruto = p->FieldByName(Membro.Valor)->AsCurrency();
  const TField* porDes = p->FindField(QStringLiteral("PorDes"));
  const TField* valDes = p->FindField(QStringLiteral("ValDes"));
  const Decimal desconto = porDes ? (porDes->AsCurrency() * bruto / Decimal(100)) : Decimal();
  return bruto - desconto - (valDes ? valDes->AsCurrency() : Decimal());
}

bool TcadDocumento::AvisarClienteDevedorDocumento() const {
  const TField* cli = p->FindField(QStringLiteral("CodCli"));
  return cli && !cli->IsNull() && AvisarClienteDevedor(QStringLiteral("CadPedSai"), cli->AsInteger());
}

void TcadDocumento::Button1Click() {
  if (!CodigoAtual()) return;
  if (AvisarClienteDevedorDocumento()) {
    MostrarFaceCriar(false);
    return;
  }
  const QString entradaTexto = eValEnt->text().trimmed().isEmpty() ? QStringLiteral("0") : eValEnt->text().trimmed();
  const QString numeroTexto = eNumPar->text().trimmed().isEmpty() ? QStringLiteral("0") : eNumPar->text().trimmed();
  const std::optional<Decimal> entrada = Decimal::Ler(entradaTexto);
  if (!entrada) {
    ExibirMensagem(QStringLiteral("Erro de Dados"), Membro.TextoValorParcelaInvalido, 1, 1);
    eValEnt->setFocus();
    return;
  }
  bool inteiro = false;
  const int n = numeroTexto.toInt(&inteiro);
  if (!inteiro) {
    ExibirMensagem(QStringLiteral("Erro de Dados"), Membro.TextoNumeroParcelasInvalido, 1, 1);
    eNumPar->setFocus();
    return;
  }
  if (p->Editando()) p->Post();
  const Decimal liquido = ValorLiquidoDocumento();
  GravarPlanoDocumento(Membro, CodigoAtual(), CalcularPlanoManual(liquido, *entrada, n, Relogio::Agora().date()));
  MostrarPlano();
  MostrarFaceCriar(false);
}

bool TcadDocumento::bReCriParClick(bool pessoa) {
  if (!EstornarFinanceiroDocumento()) return false;
  ExcluirPlanoDocumento(Membro, CodigoAtual());
  MostrarPlano();
  MostrarFaceCriar(true);
  if (pessoa) eValEnt->setFocus();
  return true;
}
