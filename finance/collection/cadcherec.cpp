#include "finance/collection/cadcherec.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "business/sql_meu.h"
#include "finance/collection/movcherec.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/exibicao_lista.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "ui_cadcherec.h"

namespace {

// The cheque with its bank's and category's names and its state in words;
// the looked-up columns are never written back.
const char* const kSqlCadCheRec =
    "select chrec.codban, chrec.age, chrec.numcon, chrec.ch, chrec.emi, chrec.vlr, chrec.datpre, banco.ban, chrec.datlan, "
    "chrec.datemi, chrec.con, "
    "case chrec.con when 0 then 'Carteira' when 1 then 'Deposito' when 2 then 'Pagamento' when 3 then 'Trocado' "
    "when -1 then 'Devolvido' when -2 then 'Devolvido Definitivo' else chrec.con::text end as situacao, "
    "chrec.datcon, chrec.his, chrec.codcat, categori.cat, chrec.cod, chrec.codcc, chrec.datdev, chrec.rep from chrec left join banco on banco.cod = chrec.codban "
    "left join categori on categori.cod = chrec.codcat order by chrec.cod";

struct TituloCheRec {
  const char* campo;
  const char* titulo;
};
const TituloCheRec kTitulosCheRec[] = {
    {"codban", "Banco"},         {"age", "Agência"},    {"numcon", "Conta"},          {"ch", "Cheque"},
    {"emi", "Emitente"},         {"vlr", "Valor"},      {"datpre", "Pré-Datado"},     {"ban", "Nome do Banco"},
    {"datlan", "Lançamento"},    {"datemi", "Emissão"}, {"con", "Con"},               {"datcon", "Data Depósito"},
    {"his", "Histórico"},        {"codcat", "Cód. Categoria"}, {"cat", "Categoria"}, {"situacao", "Situação"},
    {"cod", "Código"},           {"codcc", "Conta Recebimento"}, {"datdev", "Devolução"}, {"rep", "Repassado"},
};

}  // namespace

tCadCheRec::tCadCheRec(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Consulta(this);
  p->setObjectName(QStringLiteral("p"));
  p->SQL = QStringList{QString::fromLatin1(kSqlCadCheRec)};
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  qHis = new Consulta(this);
  qHis->setObjectName(QStringLiteral("qHis"));
  // Opened with the form; each option puts its own query in place.
  qHis->SQL = QStringList{QStringLiteral("select cod from chrec where false")};
  dsHis = new TDataSource(this);
  dsHis->SetDataSet(qHis);

  Ui::tCadCheRec ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  DBGrid1 = ui.DBGrid1;
  gHis = ui.gHis;
  cbCar = ui.cbCar;
  cbDep = ui.cbDep;
  cbPag = ui.cbPag;
  cbDev = ui.cbDev;
  cbTro = ui.cbTro;
  eCodCat = ui.eCodCat;
  eCat = ui.eCat;
  bApl = ui.bApl;
  rgHis = ui.rgHis;
  ContaaReceber1 = ui.ContaaReceber1;
  ContaaPagar1 = ui.ContaaPagar1;
  ChequeDevolvido1 = ui.ChequeDevolvido1;
  SubstituirCheque1 = ui.SubstituirCheque1;
  EstornarCheque1 = ui.EstornarCheque1;
  rgHis->SetItems({QStringLiteral("Destino"), QStringLiteral("Origem"), QStringLiteral("Nenhum")});
  rgHis->SetColumns(3);
  rgHis->SetItemIndex(2);
  gHis->SetDataSource(dsHis);
  // The history is a short list under the register: its grid keeps to a
  // height that leaves the register room on a small screen.
  gHis->setMaximumHeight(150);
  AoClicar(Lista1, [this] {
    Lista1->setChecked(!Lista1->isChecked());
    AlternarExibicaoLista(false, Lista1, DBGrid1, pDad);
  });
  const bool imobiliario = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  // What other subsystems open from here shows only once they are built in.
  ContaaReceber1->setVisible(FormularioRegistrado(QStringLiteral("TRelRec")) && FormularioRegistrado(QStringLiteral("TcadRec")));
  ContaaPagar1->setVisible(FormularioRegistrado(QStringLiteral("TRelPagar")) && FormularioRegistrado(QStringLiteral("TCadPag")));
  ChequeDevolvido1->setVisible(FormularioRegistrado(QStringLiteral("TmovCheDev")));
  SubstituirCheque1->setVisible(FormularioRegistrado(QLatin1String(kClasseSubstituirCheque)));
  EstornarCheque1->setVisible(imobiliario && FormularioRegistrado(QLatin1String(kClasseEstornarCheque)));
  cbTro->setVisible(imobiliario);
  AoClicar(ContaaReceber1, [this] { AbrirRegistro("cadrec", "TRelRec", "TcadRec", "codrec"); });
  AoClicar(ContaaPagar1, [this] { AbrirRegistro("cadpag", "TRelPagar", "TCadPag", "codpag"); });
  AoClicar(ChequeDevolvido1, [this] { AbrirChequeDevolvido(); });
  AoClicar(SubstituirCheque1, [this] { AbrirTroca(kClasseSubstituirCheque); });
  AoClicar(EstornarCheque1, [this] { AbrirTroca(kClasseEstornarCheque); });

  p->BeforeInsert = [this](TDataSet&) { InserirPeloDialogo(); };
  p->BeforeEdit = [this](TDataSet&) { AntesDeAlterar(); };
  const auto liberar = [this](TDataSet&) { p->FieldByName(QStringLiteral("vlr"))->ReadOnly = false; };
  p->AfterPost = liberar;
  p->AfterCancel = liberar;
  p->BeforeDelete = [this](TDataSet&) { AntesDeExcluir(); };
  p->AfterScroll = [this](TDataSet&) { AtualizarHistorico(); };
  for (int i = 0; i < rgHis->Items().size(); ++i)
    connect(rgHis->Botao(i), &QRadioButton::toggled, this, [this](bool ligado) {
      if (ligado) AtualizarHistorico();
    });
  connect(bApl, &QPushButton::clicked, this, [this] { Aplicar(); });
  connect(eCodCat, &QLineEdit::textChanged, this, [this] { MostrarCategoria(); });

  PrepararFormulario(*this);
  Pg.pConfirmarAposUltimo = false;
  p->Open();
  for (const TituloCheRec& t : kTitulosCheRec) p->FieldByName(QLatin1String(t.campo))->DisplayLabel = QString::fromUtf8(t.titulo);
  for (const char* n : {"ban", "cat", "con", "datcon", "situacao", "cod"}) p->FieldByName(QLatin1String(n))->ReadOnly = true;
  // The list shows the state by its name where the state's code stands;
  // the key, the receiving account and the return data stay in the record.
  for (const char* n : {"con", "cod", "codcc", "datdev", "rep"}) p->FieldByName(QLatin1String(n))->Visible = false;
  p->FieldByName(QStringLiteral("vlr"))->DisplayFormat = QStringLiteral("0.00");
  DBGrid1->setMinimumSize(800, 313);
  AlternarExibicaoLista(true, Lista1, DBGrid1, pDad);
  Aplicar();
  OnClose = [](TForm& f, TCloseAction& acao) { SalvarEstadoFormulario(f, acao); };
}

// The ticked states joined by "or", then the category; no state box
// selects the written-off cheques, so they show only when none is ticked.
void tCadCheRec::Aplicar() {
  QStringList estados;
  const std::pair<QCheckBox*, const char*> caixas[] = {
      {cbCar, "con = 0"}, {cbDep, "con = 1"}, {cbPag, "con = 2"}, {cbDev, "con = -1"}, {cbTro, "con = 3"}};
  for (const auto& [caixa, condicao] : caixas)
    if (caixa->isChecked()) estados << QLatin1String(condicao);
  QString filtro = estados.isEmpty() ? QString() : QStringLiteral("(") + estados.join(QStringLiteral(" or ")) + u')';
  bool ok = false;
  const int categoria = eCodCat->text().trimmed().toInt(&ok);
  if (ok) filtro += (filtro.isEmpty() ? QString() : QStringLiteral(" and ")) + QStringLiteral("codcat = %1").arg(categoria);
  p->SetFilter(filtro);
  p->SetFiltered(!filtro.isEmpty());
  AtualizarHistorico();
}

void tCadCheRec::MostrarCategoria() {
  bool ok = false;
  const int categoria = eCodCat->text().trimmed().toInt(&ok);
  const ResultadoPg r = ok ? ExecutarMeu(QStringLiteral("select trim(cat) from categori where cod = $1"), {categoria}) : ResultadoPg();
  eCat->setText(ok && r.Linhas() ? TextoEm(r, 0, 0) : QString());
}

// The register adds through the entry dialog on its own table; its own
// insert is then dropped without a word.
void tCadCheRec::InserirPeloDialogo() {
  if (inserindoPeloDialogo_) return;
  inserindoPeloDialogo_ = true;
  try {
    std::unique_ptr<TForm> dialogo(CriarFormulario(QStringLiteral("tMovCheRec")));
    if (auto* d = dynamic_cast<tMovCheRec*>(dialogo.get())) {
      d->pCheRec = p;
      bool ok = false;
      const int categoria = eCodCat->text().trimmed().toInt(&ok);
      d->CodCatFiltro = ok ? QString::number(categoria) : QString();
      d->ShowModal();
    }
  } catch (...) {
    inserindoPeloDialogo_ = false;
    throw;
  }
  inserindoPeloDialogo_ = false;
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

// A cheque deposited, passed on or exchanged, or one that paid an
// instalment, keeps its value.
void tCadCheRec::AntesDeAlterar() {
  const int cod = p->FieldByName(QStringLiteral("cod"))->AsInteger();
  const bool travado = p->FieldByName(QStringLiteral("con"))->AsInteger() > 0 ||
                       ExecutarMeu(QStringLiteral("select 1 from chxrec where codchrec = $1"), {cod}).Linhas() > 0;
  p->FieldByName(QStringLiteral("vlr"))->ReadOnly = travado;
}

void tCadCheRec::AntesDeExcluir() {
  if (p->FieldByName(QStringLiteral("con"))->AsInteger() > 0) {
    ExibirMensagem(QStringLiteral("Exclusão cancelada"), QStringLiteral("O cheque já foi conciliado"), 4, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  if (ExecutarMeu(QStringLiteral("select 1 from chxrec where codchrec = $1"), {p->FieldByName(QStringLiteral("cod"))->AsInteger()})
          .Linhas() > 0) {
    ExibirMensagem(QStringLiteral("Exclusão cancelada"), QStringLiteral("O cheque está vinculado com uma conta."), 4, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
}

// "Conta a Receber" / "Conta a Pagar": the register of the current history
// row's account, with its list as the search dialog.
void tCadCheRec::AbrirRegistro(const char* direito, const char* lista, const char* registro, const char* campo) {
  if (!VerificarAcesso(QLatin1String(direito), false)) return;
  std::unique_ptr<TForm> formLista(CriarFormulario(QLatin1String(lista)));
  std::unique_ptr<TForm> formRegistro(CriarFormulario(QLatin1String(registro)));
  if (!formLista || !formRegistro) return;
  const TField* codigo = qHis->Active() ? qHis->FindField(QLatin1String(campo)) : nullptr;
  if (codigo && !qHis->IsEmpty()) formRegistro->setProperty("AbrirNoCodigo", codigo->AsInteger());
  formRegistro->ShowModal();
  formRegistro.reset();
}

void tCadCheRec::AbrirChequeDevolvido() {
  if (p->IsEmpty()) return;
  std::unique_ptr<TForm> dialogo(CriarFormulario(QStringLiteral("TmovCheDev")));
  if (!dialogo) return;
  const auto entregar = [&dialogo](const char* nome, const QString& valor) {
    if (QObject* c = dialogo->findChild<QObject*>(QLatin1String(nome))) c->setProperty("text", valor);
  };
  entregar("eDat", QStringLiteral("  /") + Relogio::Hoje().toString(QStringLiteral("MM/yyyy")));
  entregar("eCodBan", p->FieldByName(QStringLiteral("codban"))->AsString());
  entregar("eAge", p->FieldByName(QStringLiteral("age"))->AsString());
  entregar("eCon", p->FieldByName(QStringLiteral("numcon"))->AsString());
  entregar("eChe", p->FieldByName(QStringLiteral("ch"))->AsString());
  dialogo->ShowModal();
}

void tCadCheRec::AbrirTroca(const char* classe) {
  if (p->IsEmpty()) return;
  std::unique_ptr<TForm> dialogo(CriarFormulario(QLatin1String(classe)));
  if (!dialogo) return;
  dialogo->setProperty("CodChRec", p->FieldByName(QStringLiteral("cod"))->AsInteger());
  // The operation runs its own checks and windows when it has them.
  if (!QMetaObject::invokeMethod(dialogo.get(), "Executar")) dialogo->ShowModal();
  p->Refresh();
}
