// The sales order form: a new sale.  The new-sale panel (seller, customer,
// company, dates, delivery load, CFOP, plate) is shown as a dialog; the
// customer is checked when it closes; the header is posted when the first
// item is confirmed.  Also the price-table panel and "Aplicar Tabela de
// Preços", and the check of a customer changed in an existing sale.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTimer>

#include "business/gbd.h"
#include "business/limites.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/menu.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/geral/novo_recurso.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/paineis.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/eventos_campo.h"
#include "sales/order/itementry/movclibl.h"
#include "foundation/geral/criar_formulario.h"
#include "sales/order/valores_venda.h"
#include "ui_cadpedsai_inicio.h"
#include "ui_cadpedsai_tabela.h"

namespace {
QString DataInsercaoVenda(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

QString CampoTextoVenda(const TDataSet& t, const char* nome) {
  const TField* f = t.FindField(QLatin1String(nome));
  return f && !f->IsNull() ? f->AsString().trimmed() : QString();
}

bool ClienteInativoVenda(const TDataSet& t) {
  const QString ativo = CampoTextoVenda(t, "ativo");
  return !ativo.isEmpty() && ativo != QLatin1String("1");
}

// A name by code, or empty (a text that is not a number finds nothing).
QString NomePorCodigoVenda(const QString& tabela, const QString& campo, const QString& codigo) {
  bool ok = false;
  const int cod = codigo.trimmed().toInt(&ok);
  if (!ok) return {};
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select ") + campo + QStringLiteral(" from ") + tabela + QStringLiteral(" where cod = $1"),
                  {cod});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString();
}

std::unique_ptr<Consulta> ClienteVenda(int cod) {
  auto c = std::make_unique<Consulta>();
  c->SetConnection(Conexao);
  c->SQL << QStringLiteral("select * from cliente where cod = :cod");
  c->SetParam(QStringLiteral("cod"), cod);
  c->Open();
  return c;
}

QString NomeClienteVenda(const TDataSet& c) {
  const QString fan = CampoTextoVenda(c, "fan");
  return fan.isEmpty() ? CampoTextoVenda(c, "raz") : fan;
}

// The curtain `pEsc` covers the form while a new sale is being started.
void CortinaNovaVenda(QWidget& form, bool mostrar) {
  auto* cortina = form.findChild<QFrame*>(QStringLiteral("pEsc"), Qt::FindDirectChildrenOnly);
  if (!cortina) return;
  cortina->setVisible(mostrar);
  if (mostrar) cortina->raise();
}
}  // namespace

void tcadPedSai::LigarNovaVenda() {
  // A customer changed in an existing sale must pass the customer checks.
  // A changed net value rebuilds the plan once the sale is posted.
  const auto validar = [this] {
    if (TField* f = p->FindField(QStringLiteral("codcli")))
      f->OnValidate = [this](TField& campo) {
        if (!campo.IsNull() && !PodeUsarCliente(campo.AsInteger())) throw tMeuErro(QStringLiteral("SemMensagem"));
      };
    if (TField* f = p->FindField(QStringLiteral("ValLiq"))) {
      auto antes = f->OnChange;
      f->OnChange = [this, antes](TField& campo) {
        if (antes) antes(campo);
        valLiqMudou_ = true;
      };
    }
  };
  auto depoisDePostar = p->AfterPost;
  p->AfterPost = [this, depoisDePostar](TDataSet& d) {
    if (depoisDePostar) depoisDePostar(d);
    if (!valLiqMudou_ || RecriandoParcelas || NovaVendaPendente()) return;
    valLiqMudou_ = false;
    QTimer::singleShot(0, this, [this] { bReCriParClick(nullptr); });
  };
  auto depoisDeCancelar = p->AfterCancel;
  p->AfterCancel = [this, depoisDeCancelar](TDataSet& d) {
    if (depoisDeCancelar) depoisDeCancelar(d);
    valLiqMudou_ = false;
  };
  auto anterior = p->AfterOpen;
  p->AfterOpen = [anterior, validar](TDataSet& d) {
    if (anterior) anterior(d);
    validar();
  };
  if (p->Active()) validar();
  CriarPainelParcelas();
  CriarPainelMaoObra();
  CriarComandosRecebimento();
  CriarAbaTroca();
  CriarComandosFaturamento();
  CriarComandosImpressao();
  CriarComandosExportacao();
  CriarComandosProducao();
  CriarComandosOperacoes();
  AplicarTabelaPrecos1->setEnabled(true);
  AoClicar(AplicarTabelaPrecos1, [this] { AplicarTabelaPrecos1Click(); });
}

void tcadPedSai::CriarPaineisInsercao() {
  auto* cortina = new QFrame(this);
  cortina->setObjectName(QStringLiteral("pEsc"));
  cortina->setGeometry(-5, -5, 2000, 2000);
  cortina->hide();
  pInsPed = new QWidget(this);
  Ui::PainelNovaVenda u;
  u.setupUi(pInsPed);
  LigarPropriedades(*pInsPed);
  for (const auto& [nome, legenda] : variante_.LegendasInsercao)
    if (auto* rotulo = pInsPed->findChild<QLabel*>(QLatin1String(nome))) rotulo->setText(QString::fromUtf8(legenda));
  pInsPed->hide();
  eCodVen_n1 = u.eCodVen_n1, eVenIns = u.eVenIns, eCodCli_n1 = u.eCodCli_n1, eCliIns = u.eCliIns;
  eCodCat_n1 = u.eCodCat_n1, eCatIns = u.eCatIns, eDatIns = u.eDatIns, eDatPreFatIns = u.eDatPreFatIns;
  eOrdEntIns = u.eOrdEntIns, eCodCfoIns = u.eCodCfoIns, eCodtipMar_n1 = u.eCodtipMar_n1, ePlaVei = u.ePlaVei;
  eCodForPagIns = u.eCodForPagIns, eCodGuiIns = u.eCodGuiIns, eNumFicGuiIns = u.eNumFicGuiIns;
  eCodTraIns = u.eCodTraIns, eSitFreIns = u.eSitFreIns, eRomIns = u.eRomIns;
  lConCliIns = u.lConCliIns, lObsCliIns = u.lObsCliIns, lEndCliIns = u.lEndCliIns, lCidCliIns = u.lCidCliIns;
  lFonCliIns = u.lFonCliIns, lAceProIns = u.lAceProIns, lInsVenCon = u.lInsVenCon, lDatNas = u.lDatNas;
  pDatNas = u.pDatNas, pPlaVei = u.pPlaVei, pDadCli = u.pDadCli, pBotIns = u.pBotIns;
  cbInsDevPri = u.cbInsDevPri, cbNaoPodUsaCli = u.cbNaoPodUsaCli, BitBtn = u.BitBtn, BitBtn2 = u.BitBtn2;
  connect(eCodCli_n1, &QLineEdit::textChanged, this, [this] { eCodCli_n1Change(); });
  connect(eCodForPagIns, &QLineEdit::textChanged, this, [this] { eCodCli_n1Change(); });
  connect(eCodVen_n1, &QLineEdit::textChanged, this,
          [this] { eVenIns->setText(NomePorCodigoVenda(QStringLiteral("vendedor"), QStringLiteral("ven"), eCodVen_n1->text())); });
  connect(eCodCat_n1, &QLineEdit::textChanged, this,
          [this] { eCatIns->setText(NomePorCodigoVenda(QStringLiteral("categori"), QStringLiteral("cat"), eCodCat_n1->text())); });
  connect(ePlaVei, &QLineEdit::textChanged, this, [this] { ePlaVeiChange(); });
  AoSairCampo(eCodCli_n1, [this] { return eCodCli_n1Exit(); });
  AoSairCampo(eDatIns, [this] { return DataInsercaoExit(eDatIns); });
  AoSairCampo(eDatPreFatIns, [this] { return DataInsercaoExit(eDatPreFatIns); });
  AoSairCampo(ePlaVei, [this] { return ePlaVeiExit(); });
  connect(BitBtn, &QPushButton::clicked, this, [this] { if (TForm* f = FormularioDe(BitBtn)) f->SetModalResult(mrOk); });
  connect(BitBtn2, &QPushButton::clicked, this,
          [this] { if (TForm* f = FormularioDe(BitBtn2)) f->SetModalResult(mrCancel); });

  CriarPaineisDocumento();

  pSolTab = new QWidget(this);
  Ui::PainelTabelaVenda t;
  t.setupUi(pSolTab);
  pSolTab->hide();
  eCodTabPre = t.eCodTabPre, eTabPre = t.eTabPre, ePorRea = t.ePorRea, ePorComTab = t.ePorComTab;
  lRea = t.lRea, lComTab = t.lComTab, bOkTab = t.bOkTab, bCanTab = t.bCanTab;
  // An empty code names no table and keeps OK: the items then take the
  // products' own sale values.  A code that finds nothing reads "não
  // encontrado", and OK waits for one that does.
  connect(eCodTabPre, &QLineEdit::textChanged, this, [this] {
    const bool vazio = eCodTabPre->text().trimmed().isEmpty();
    const QString nome =
        vazio ? QString() : NomePorCodigoVenda(QStringLiteral("tabpre"), QStringLiteral("tabpre"), eCodTabPre->text());
    eTabPre->setText(vazio || !nome.isEmpty() ? nome : QStringLiteral("não encontrado"));
    bOkTab->setEnabled(vazio || !nome.isEmpty());
  });
  connect(bOkTab, &QPushButton::clicked, this, [this] { if (TForm* f = FormularioDe(bOkTab)) f->SetModalResult(mrOk); });
  connect(bCanTab, &QPushButton::clicked, this, [this] { if (TForm* f = FormularioDe(bCanTab)) f->SetModalResult(mrCancel); });
  vMecanica_ = RegCli.Cadastro[EmpresaAtual].Mecanica;
}

int tcadPedSai::SolTab(const QString& legenda) {
  if (!pSolTab) CriarPaineisInsercao();
  const bool comissao = VerificarPermissao(QStringLiteral("MudPorComIte"), Variante().Area);
  ePorComTab->setVisible(comissao && ePorRea->isVisibleTo(pSolTab));
  lComTab->setVisible(ePorComTab->isVisibleTo(pSolTab));
  if (ePorRea->text().isEmpty()) ePorRea->setText(QStringLiteral("0"));
  emit eCodTabPre->textChanged(eCodTabPre->text());
  int r = ExibirPainelModal(pSolTab, legenda, QStringLiteral("fSolTab"));
  // An inactive table is never taken.
  bool ok = false;
  const int tabela = eCodTabPre->text().trimmed().toInt(&ok);
  if (r == mrOk && ok &&
      ExecutarMeu(QStringLiteral("select 1 from tabpre where cod = $1 and ativo is not null and ativo <> 1"), {tabela})
              .Linhas() > 0)
    r = mrCancel;
  return r;
}

void tcadPedSai::AplicarTabelaPrecos1Click() {
  if (!p->Active() || p->IsEmpty()) return;
  const int cod = p->FieldByName(QStringLiteral("cod"))->AsInteger();
  const bool mudou = AplicarTabelaPrecosMenu(cod, DadosFiscaisDaVenda(), [this]() -> std::optional<int> {
    if (!pSolTab) CriarPaineisInsercao();
    for (QWidget* w : std::initializer_list<QWidget*>{ePorRea, lRea, ePorComTab, lComTab}) w->hide();
    eCodTabPre->clear();
    const int r = SolTab(QStringLiteral("Aplicar Tabela de Preços"));
    for (QWidget* w : std::initializer_list<QWidget*>{ePorRea, lRea, ePorComTab, lComTab}) w->show();
    bool ok = false;
    const int tabela = eCodTabPre->text().trimmed().toInt(&ok);
    if (r != mrOk || !ok) return std::nullopt;
    return tabela;
  });
  if (mudou) RecarregarAposValores();
}

// The panel that opens a new sale: today's dates, the fields each right
// shows, the current company and the delivery loads already registered.
void tcadPedSai::PrepararPainelInsercao() {
  const QString area = Variante().Area;
  if (Variante().DocumentoConferidoAoAbrir) MostrarPaineisDocumento();
  const QString hoje = DataInsercaoVenda(Relogio::Hoje());
  eDatIns->setText(hoje);
  eDatPreFatIns->setText(hoje);
  const bool rom = VerificarPermissao(QStringLiteral("Rom"), area);
  for (const char* nome : {"lRomIns", "eRomIns", "lOrdEntIns", "eOrdEntIns"})
    if (QWidget* w = pInsPed->findChild<QWidget*>(QLatin1String(nome))) w->setVisible(rom);
  const std::pair<const char*, std::vector<const char*>> porDireito[] = {
      {"VisVen", {"lVenIns", "eCodVen_n1", "eVenIns"}},
      {"VisCat", {"lCatIns", "eCodCat_n1", "eCatIns"}},
      {"VisDatPreFat", {"lDatPreFatIns", "eDatPreFatIns"}},
      {"VisCodCfo", {"lCodCfoIns", "eCodCfoIns"}},
      {"ExiDadCliIns", {"pDadCli"}},
      {"ExiVenConIns", {"qt_lInsVenCon", "lInsVenCon"}},
  };
  for (const auto& [direito, nomes] : porDireito) {
    const bool ver = VerificarPermissao(QLatin1String(direito), area);
    for (const char* nome : nomes)
      if (QWidget* w = pInsPed->findChild<QWidget*>(QLatin1String(nome))) w->setVisible(ver);
  }
  const bool tipMar = VerificarPermissao(QStringLiteral("ExitipMar"), QStringLiteral("CadPedsai"));
  pInsPed->findChild<QWidget*>(QStringLiteral("lCodtipMar_n1"))->setVisible(tipMar);
  eCodtipMar_n1->setVisible(tipMar);
  eCodVen_n1->setReadOnly(!eCodVen->isEnabled());
  pDatNas->hide();
  if (VerificarPermissao(QStringLiteral("LimCodVenNovVen"), area)) eCodVen_n1->clear();
  ePlaVei->clear();
  pPlaVei->setVisible(vMecanica_);
  cbInsDevPri->setChecked(false);
  lInsVenCon->clear();
  eCodCat_n1->setEnabled(CategoriaAtual <= 0);
  if (CategoriaAtual > 0) eCodCat_n1->setText(QString::number(CategoriaAtual));
  if (eRomIns->isVisibleTo(pInsPed)) {
    AvisarNovoRecurso(*this,
                      QStringLiteral("Agora é possível pre-cadastrar os romaneios, evitando assim erros de digitação, "
                                     "basta ir na tela inicial e clicar em CADASTRO > TIPOS > ROMANEIO"),
                      QStringLiteral("CadRom"));
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select distinct trim(cod) from rom where cod is not null order by 1"));
    eRomIns->clear();
    for (int i = 0; i < r.Linhas(); ++i) eRomIns->addItem(TextoEm(r, i, 0));
    eRomIns->setEditable(r.Linhas() == 0);
    eRomIns->setCurrentIndex(-1);
  }
}

bool tcadPedSai::PerguntarTabelaPreco() {
  if (SolTab(QStringLiteral("Tabela de Preço")) != mrOk) return false;
  NumTab = eCodTabPre->text().trimmed();
  PorRea = ConverterMoeda(ePorRea->text());
  ePorRea->setText(QStringLiteral("0"));
  GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("FinMer.") + Pg.gCodUsuario,
                 QStringLiteral("CodTabPre"), NumTab);
  return true;
}

void tcadPedSai::IniciarInsercao() {
  if (!pInsPed) CriarPaineisInsercao();
  const QString area = Variante().Area;
  NumTab = QString::number(TabelaPrecoPadrao);
  if (VerificarPermissao(QStringLiteral("SolNumTab"), area)) {
    if (!PerguntarTabelaPreco()) return;
  } else {
    NumTab.clear();
  }
  PrepararPainelInsercao();
  CortinaNovaVenda(*this, true);
  if (VerificarPermissao(QStringLiteral("IniInsPro"), area)) {
    // Straight to the items: no panel, so none of its close checks.
    eCodVen_n1->setText(Pg.gCodVendedor);
    eCodCli_n1->setText(QStringLiteral("1"));
    IniciarItensNovaVenda();
    CortinaNovaVenda(*this, false);
    return;
  }
  eCodCli_n1->clear();
  eCodCli_n1Change();
  TForm* dialogo = AbrirPainelDialogo(this, pInsPed, QStringLiteral("Inserindo Venda"));
  dialogo->setObjectName(QStringLiteral("fInsPed"));
  dialogo->OnCloseQuery = [this](TForm& f) { return f.ModalResult() != mrOk || FormInsPedClose(); };
  painelAberto_ = true;
  AtualizarBotaoInsercao();
  const int r = dialogo->ShowModal();
  painelAberto_ = false;
  FecharPainelDialogo(dialogo, this, pInsPed);
  CortinaNovaVenda(*this, false);
  if (r == mrOk) IniciarItensNovaVenda();
}

void tcadPedSai::IniciarItensNovaVenda() {
  novaVendaPendente_ = true;
  if (cbInsDevPri->isChecked())
    SpeedButton17Click();
  else
    BitBtn1Click();
  novaVendaPendente_ = false;
}

// OK only with a customer that is there and active, a seller unless the
// user may leave it empty, a valid date, and the user's own seller unless
// the user may sell for others.
void tcadPedSai::AtualizarBotaoInsercao() {
  if (!pInsPed || !BitBtn) return;
  const QString area = Variante().Area;
  const bool cliente = !eCliIns->text().trimmed().isEmpty() && eCliIns->text() != QStringLiteral("excluído");
  const bool vendedor =
      !eVenIns->text().trimmed().isEmpty() || VerificarPermissao(QStringLiteral("CodVenNul"), area);
  const bool data = QDate::fromString(eDatIns->text(), QStringLiteral("dd/MM/yyyy")).isValid();
  const bool proprio = vCodVenLiv || eCodVen_n1->text().trimmed() == Pg.gCodVendedor.trimmed();
  BitBtn->setEnabled(cliente && vendedor && data && proprio && !cbNaoPodUsaCli->isChecked());
  // Only a user free to choose the seller may type another one.
  if (!vCodVenLiv) eCodVen_n1->setReadOnly(true);
  vCodCli = eCodCli_n1->text().trimmed().toInt();
}

void tcadPedSai::eCodCli_n1Change() {
  const QString area = Variante().Area;
  eCodGuiIns->clear();
  eNumFicGuiIns->clear();
  eCliIns->clear();
  eCodVen_n1->setEnabled(vCodVenLiv && VerificarPermissao(QStringLiteral("AltVenPad"), area));
  eCodVen_n1->setText(Pg.gCodVendedor);
  pDatNas->hide();
  for (QLabel* l : {lConCliIns, lObsCliIns, lEndCliIns, lCidCliIns, lFonCliIns, lAceProIns}) l->clear();
  bool ok = false;
  const int cod = eCodCli_n1->text().trimmed().toInt(&ok);
  if (ok) {
    const auto c = ClienteVenda(cod);
    if (!c->IsEmpty()) {
      eCliIns->setText(ClienteInativoVenda(*c) ? QStringLiteral("excluído") : NomeClienteVenda(*c));
      const QString vendedor = CampoTextoVenda(*c, "codven");
      if (!vendedor.isEmpty() && vendedor != QLatin1String("0") && VerificarPermissao(QStringLiteral("SetVenPad"), area))
        eCodVen_n1->setText(vendedor);
      const std::pair<const char*, QLineEdit*> doCliente[] = {
          {"codtipmar", eCodtipMar_n1}, {"codcfo", eCodCfoIns}, {"codgui", eCodGuiIns}, {"numficgui", eNumFicGuiIns},
          {"codforpag", eCodForPagIns}, {"codtra", eCodTraIns}, {"sitfre", eSitFreIns}};
      for (const auto& [campo, edit] : doCliente)
        if (c->FindField(QLatin1String(campo))) {
          const QSignalBlocker b(edit);
          edit->setText(CampoTextoVenda(*c, campo));
        }
      lConCliIns->setText(CampoTextoVenda(*c, "con"));
      lObsCliIns->setText(CampoTextoVenda(*c, "obs"));
      lEndCliIns->setText(CampoTextoVenda(*c, "rua"));
      const QString cel = CampoTextoVenda(*c, "cel");
      lFonCliIns->setText(CampoTextoVenda(*c, "fon") + (cel.isEmpty() ? QString() : QStringLiteral(" - ") + cel));
      lCidCliIns->setText(NomePorCodigoVenda(QStringLiteral("cidade"), QStringLiteral("cid"), CampoTextoVenda(*c, "codcid")));
      if (c->FindField(QStringLiteral("acepro")))
        lAceProIns->setText(CampoTextoVenda(*c, "acepro") == QLatin1String("1") ? QStringLiteral("Sim")
                                                                                : QStringLiteral("Não"));
      const QDate nascimento = c->FieldByName(QStringLiteral("datnas"))->AsDate();
      const QDate hoje = Relogio::Hoje();
      if (nascimento.isValid() && nascimento.month() == hoje.month()) {
        lDatNas->setText(QStringLiteral("Cliente F") +
                         (nascimento.day() < hoje.day() ? QStringLiteral("e") : QStringLiteral("a")) +
                         QStringLiteral("z Aniversário Dia ") + QString::number(nascimento.day()) + u'.');
        pDatNas->show();
      }
    }
    if (lInsVenCon->isVisibleTo(pInsPed)) {
      const bool tem =
          ExecutarMeu(QStringLiteral("select 1 from vencon where pen = 1 and codcli = $1 limit 1"), {cod}).Linhas() > 0;
      lInsVenCon->setText(tem ? QStringLiteral("Tem consignado") : QStringLiteral("não tem consignado"));
      lInsVenCon->setStyleSheet(tem ? QStringLiteral("color: red") : QStringLiteral("color: black"));
    }
  }
  AtualizarBotaoInsercao();
}

bool tcadPedSai::eCodCli_n1Exit() {
  const QString codigo = eCodCli_n1->text().trimmed();
  if (codigo.size() == 13 && ExisteColuna(QStringLiteral("cliente"), QStringLiteral("ficsho"))) {
    // A customer card: its characters 7 to 12 begin the customer's FicSho.
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select cod from cliente where ficsho like $1 order by cod limit 1"),
        {codigo.mid(6, 6) + u'%'});
    if (r.Linhas() > 0) {
      eCodCli_n1->setText(QString::number(InteiroEm(r, 0, 0)));
      return false;
    }
  }
  bool ok = false;
  const int cod = codigo.toInt(&ok);
  if (!ok) return true;
  const auto c = ClienteVenda(cod);
  if (c->IsEmpty() || !ClienteInativoVenda(*c)) return true;
  if (ExibirMensagem(QStringLiteral("Atenção."), QStringLiteral("O Cliente foi Excluído, deseja voltar ao normal"), 2,
                     2) == 1) {
    ExecutarMeu(QStringLiteral("update cliente set ativo = 1 where cod = $1"), {cod});
    eCodCli_n1Change();
    return true;
  }
  // Counts as not found: no name, so OK stays off.
  eCliIns->clear();
  AtualizarBotaoInsercao();
  return false;
}

bool tcadPedSai::DataInsercaoExit(QLineEdit* e) {
  const QString texto = e->displayText();
  if (texto.trimmed() == QLatin1String("/  /") && e == eDatPreFatIns) return true;
  const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) {
    ExibirMensagem(QStringLiteral("Data Inválida"), QStringLiteral("Você digitou uma data errada, favor redigitar"), 1,
                   1);
    return false;
  }
  if (std::abs(d.daysTo(Relogio::Hoje())) > 90 &&
      ExibirMensagem(QStringLiteral("Atenção"),
                     QStringLiteral("A Data de Lançamento está muito distante da data atual.|Deseja alterá-la?"), 2,
                     2) == 1)
    return false;
  return true;
}

// The plate: complete, it brings the customer of its last sale; left started
// but incomplete in a workshop, it is refused.
void tcadPedSai::ePlaVeiChange() {
  const QString placa = ePlaVei->displayText();
  if (placa.size() != 8 || placa.endsWith(u'_') || !ExisteColuna(QStringLiteral("pedsai"), QStringLiteral("plavei")))
    return;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select codcli from pedsai where plavei = $1 order by cod desc limit 1"), {placa});
  if (r.Linhas() > 0) eCodCli_n1->setText(TextoEm(r, 0, 0));
}

bool tcadPedSai::ePlaVeiExit() {
  if (!vMecanica_) return true;
  const QString placa = ePlaVei->displayText();
  if (placa.isEmpty() || placa.startsWith(u'_')) return true;
  if (placa.size() == 8 && !placa.endsWith(u'_')) return true;
  ExibirMensagem(QStringLiteral("Placa incorreta"), QStringLiteral("Verifique a placa informada"), 1, 1);
  return false;
}

bool tcadPedSai::FormInsPedClose() {
  const QString area = Variante().Area;
  bool ok = false;
  const int cod = eCodCli_n1->text().trimmed().toInt(&ok);
  if (!ok) return true;
  const auto c = ClienteVenda(cod);
  const TField* blo = c->FindField(QStringLiteral("blo"));
  if (blo && !c->IsEmpty() && blo->AsInteger() == 1) {
    QPointer<TMovCliBlo> d;
    if (!CriarFormulario(d)) return false;
    const int r = d->ShowModal();
    delete d;
    if (r != mrOk) return false;
  }
  if (AvisarClienteDevedor(QStringLiteral("CadPedSai"), cod)) return false;
  CalcularLimiteCredito(QStringLiteral("CadPedSai"), c.get(), vValLimCreCli, vValPen);
  const QString texto = eCodCli_n1->text() + u'-' + eCliIns->text() + QStringLiteral("\r\n") + eCodVen_n1->text() +
                        u'-' + eVenIns->text();
  return !VerificarLimiteCredito(QStringLiteral("CadPedSai"), vValLimCreCli, texto, vValPen);
}

CabecalhoVenda tcadPedSai::CabecalhoDoPainel() const {
  CabecalhoVenda c;
  c.Dat = eDatIns->displayText();
  c.Rom = eRomIns->currentText();
  c.OrdEnt = eOrdEntIns->text();
  c.CodVen = eCodVen_n1->text().trimmed();
  c.CodCli = eCodCli_n1->text().trimmed();
  c.CodCat = eCodCat_n1->text().trimmed();
  c.DatPreFat = eDatPreFatIns->displayText();
  c.CodCFO = eCodCfoIns->text().trimmed();
  c.CodGui = eCodGuiIns->text().trimmed();
  c.NumFicGui = eNumFicGuiIns->text().trimmed();
  c.CodForPag = eCodForPagIns->text().trimmed();
  c.CodTipMar = eCodtipMar_n1->text().trimmed();
  c.CodTra = eCodTraIns->text().trimmed();
  c.SitFre = eSitFreIns->text().trimmed();
  c.PlaVei = ePlaVei->displayText().startsWith(u'_') ? QString() : ePlaVei->displayText();
  // Only installations whose sales keep the products' origin store it.
  if (vParEnt >= 0 && p->FindField(QStringLiteral("ParEnt"))) c.ParEnt = QString::number(vParEnt);
  return c;
}

bool tcadPedSai::LancarCabecalhoVenda(bool carregarTroca, QString* aviso) {
  const std::optional<int> cod = GravarCabecalhoVenda(CabecalhoDoPainel(), ProximoCodigo, vMecanica_, aviso);
  if (!cod) return false;
  p->Refresh();
  if (!p->Locate(QStringLiteral("cod"), *cod)) {
    UltimaMensagemErro = QStringLiteral("Venda não encontrada: ") + QString::number(*cod);
    return false;
  }
  novaVendaPendente_ = false;
  CortinaNovaVenda(*this, false);
  vCodCli = eCodCli_n1->text().trimmed().toInt();
  // The expenses and transport steps follow in the tab order.
  eIniDes->setEnabled(true);
  eIniTra->setEnabled(true);
  CodPedAtu = 0;
  dspDataChange();
  if (carregarTroca) CarregarTrocaPendente();
  return true;
}

// The header of a new sale, written inside the transaction of its first
// item (the caller's), so nothing is shown here: false leaves the reason in
// UltimaMensagemErro, and a failure after the header in aviso.  Items are
// written here, never by the database manager: in that mode a header posted
// by the manager would stay without items, so the entry stops before it.
bool tcadPedSai::LancarNovoCabecalho(QString& aviso) {
  if (UsarGBD) {
    UltimaMensagemErro = QStringLiteral("Os itens de uma venda nova não são lançados pelo Gerenciador de Banco de "
                                        "Dados; a venda não foi gravada.");
    return false;
  }
  return LancarCabecalhoVenda(false, &aviso);
}

// The first item of a new sale was refused: its header went back with the
// transaction, so the sale is new again and the next item writes it anew.
void tcadPedSai::VoltarNovaVenda(const QString& codigoAnterior) {
  ProximoCodigo = codigoAnterior;
  novaVendaPendente_ = true;
  p->Refresh();
  CodPedAtu = -1;
  dspDataChange();
}

bool tcadPedSai::PodeUsarCliente(int codCli) {
  const auto c = ClienteVenda(codCli);
  if (c->IsEmpty()) return true;
  const TField* blo = c->FindField(QStringLiteral("blo"));
  const bool bloqueado = blo && blo->AsInteger() == 1;
  if (bloqueado) ExibirMensagem(QStringLiteral("Cliente bloqueado"), QStringLiteral("Esse cliente está bloqueado"), 1, 1);
  if (AvisarClienteDevedor(QStringLiteral("CadPedSai"), codCli)) return false;
  CalcularLimiteCredito(QStringLiteral("CadPedSai"), c.get(), vValLimCreCli, vValPen);
  const QString texto = QString::number(codCli) + u'-' + NomeClienteVenda(*c) + QStringLiteral("\r\n") +
                        eCodVen->text() + u'-' +
                        NomePorCodigoVenda(QStringLiteral("vendedor"), QStringLiteral("ven"), eCodVen->text());
  if (VerificarLimiteCredito(QStringLiteral("CadPedSai"), vValLimCreCli, texto,
                             vValPen + p->FieldByName(QStringLiteral("ValLiq"))->AsCurrency()))
    return false;
  return !bloqueado;
}
