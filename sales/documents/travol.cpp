#include "sales/documents/travol.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/erros.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/dbradiogroup.h"
#include "foundation/ui/teclas_formulario.h"
#include "sales/documents/travol_gravacao.h"
#include "ui_travol.h"

namespace {
// The tables of each kind of document; an empty name: the kind has none.
struct TabelasDoTransporte {
  const char* tipMov;
  const char* chave;
  const char* transporte;
  const char* volumes;
};

const TabelasDoTransporte kTabelasTransporte[] = {
    {"PedSai", "CodPedSai", "TraPedSa", "VolPedSa"},
    {"Ped", "CodPed", "TraPed", ""},
    {"PedEnt", "CodPedEnt", "TraPedEn", "VolPedEn"},
    {"NotFis", "CodNotFis", "", "VolNotFi"},
};

// The volume grid's columns: field, title, width in characters.
struct ColunaVolume {
  const char* campo;
  const char* titulo;
  int largura;
};

const ColunaVolume kColunasVolume[] = {
    {"Qua", "Qtde", 5},          {"Esp", "Espécie", 15},       {"Mar", "Marca", 15},
    {"Num", "Número", 10},       {"PesBru", "Peso Bruto", 10}, {"PesLiq", "Peso Liq.", 10},
};

void MostrarFornecedor(const QString& codigo, QLineEdit* nome) {
  PreencherPorCodigo(QStringLiteral("forneced"), {QStringLiteral("cod")}, {nome}, {QStringLiteral("raz")},
                     {codigo.trimmed()});
}
}  // namespace

TMovTraVol::TMovTraVol(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  tTra = new TabelaMemoria(this);
  tTra->setObjectName(QStringLiteral("tTra"));
  tTra->setTag(1);   // filled at showing from the kind's table
  dsTra = new TDataSource(this);
  dsTra->setObjectName(QStringLiteral("dsTra"));
  dsTra->SetDataSet(tTra);
  tVol = new TabelaMemoria(this);
  tVol->setObjectName(QStringLiteral("tVol"));
  tVol->setTag(1);
  dsVol = new TDataSource(this);
  dsVol->setObjectName(QStringLiteral("dsVol"));
  dsVol->SetDataSet(tVol);

  Ui::TMovTraVol ui;
  ui.setupUi(this);
  pTra = ui.pTra;
  eCodTra = ui.eCodTra;
  eTra = ui.eTra;
  eCodTraRed = ui.eCodTraRed;
  eTraRed = ui.eTraRed;
  rgSitFre = ui.rgSitFre;
  pTraFre = ui.pTraFre;
  eCodTraFre = ui.eCodTraFre;
  eTraFre = ui.eTraFre;
  gVol = ui.gVol;
  bCon = ui.bCon;
  bCan = ui.bCan;
  rgSitFre->SetItems({QStringLiteral("Emitente"), QStringLiteral("Destinatário")});
  rgSitFre->Values = {QStringLiteral("0"), QStringLiteral("1")};
  rgSitFre->SetColumns(2);
  pTra->hide();
  pTraFre->hide();

  connect(eCodTra, &QLineEdit::textChanged, this, [this](const QString& t) { MostrarFornecedor(t, eTra); });
  connect(eCodTraRed, &QLineEdit::textChanged, this, [this](const QString& t) { MostrarFornecedor(t, eTraRed); });
  connect(eCodTraFre, &QLineEdit::textChanged, this, [this](const QString& t) { MostrarFornecedor(t, eTraFre); });
  connect(dsTra, &TDataSource::campoMudou, this, [this](TField* campo) {
    if (campo && campo->FieldName().compare(QLatin1String("SitFre"), Qt::CaseInsensitive) == 0) AplicarRegraFrete();
  });
  tVol->OnNewRecord = [this](TDataSet& ds) { ds.FieldByName(ForestKey)->SetAsInteger(CodPed); };
  connect(bCon, &QPushButton::clicked, this, [this] { Confirmar(); });
  connect(bCan, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
  OnShow = [this](TForm&) { Mostrar(); };
  OnClose = [this](TForm&, TCloseAction&) { Desfazer(); };
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    const QWidget* foco = ControleAtivo(f);
    if (tecla == Qt::Key_Escape && estado == Qt::NoModifier && Intocado(foco)) {
      tecla = 0;
      FecharComResultado(*this, mrCancel);
      return;
    }
    if (foco && (foco == gVol || gVol->isAncestorOf(foco)))
      TeclaNaGrade(tecla, estado);
    if (tecla != 0) TratarTeclasFormulario(f, tecla, estado);
  };

  PrepararFormulario(*this);
  CentralizarNaTela(*this);
}

TMovTraVol::~TMovTraVol() { Desfazer(); }

bool TMovTraVol::EscolherTabelas(QString& tabelaTransporte, QString& tabelaVolumes) {
  for (const TabelasDoTransporte& t : kTabelasTransporte) {
    if (TipMov != QLatin1String(t.tipMov)) continue;
    ForestKey = QString::fromLatin1(t.chave);
    tabelaTransporte = QString::fromLatin1(t.transporte);
    tabelaVolumes = QString::fromLatin1(t.volumes);
    return true;
  }
  return false;
}

// A kind the dialog does not know touches no table: the message, and the
// dialog ends as cancelled.
void TMovTraVol::Mostrar() {
  if (!EscolherTabelas(tabelaTransporte_, tabelaVolumes_)) {
    ExibirMensagem(QStringLiteral("Erro"), QStringLiteral("Tipo de movimento não encontrado"), 1, 1);
    FecharComResultado(*this, mrCancel);
    return;
  }
  gVol->setVisible(!tabelaVolumes_.isEmpty());
  if (!tabelaVolumes_.isEmpty()) AbrirVolumes(tabelaVolumes_);
  pTra->setVisible(!tabelaTransporte_.isEmpty());
  if (!tabelaTransporte_.isEmpty()) AbrirTransporte(tabelaTransporte_);
  AplicarRegraFrete();
  aberto_ = Retrato();
}

// What the dialog holds, as text: the carrier row and every volume row, the
// row being typed included.
QString TMovTraVol::Retrato() const {
  QStringList partes;
  for (TabelaMemoria* t : {tTra, tVol}) {
    if (!t->Active()) continue;
    partes << QString::number(int(t->State())) + u'@' + QString::number(t->RecNo());
    const int linhas = t->RecordCount();
    for (int i = 1; i <= linhas; ++i)
      for (const auto& f : t->Fields()) partes << t->TextoNaLinha(i, f.get());
    for (const auto& f : t->Fields()) partes << f->AsString();
  }
  return partes.join(QChar(0x1f));
}

// The dialog opens with its rows in edit (the carrier row, a first volume
// with the document's weights): Escape asks before dropping them only when
// the person changed something since; a box or a cell still being typed in
// is a change too (the cell's own Escape comes first).
bool TMovTraVol::Intocado(const QWidget* foco) const {
  if (DentroDePopup(foco)) return false;
  if (foco && foco != gVol && gVol->isAncestorOf(foco)) return false;
  for (const TFieldDataLink* l : findChildren<TFieldDataLink*>())
    if (l->Modified()) return false;
  return Retrato() == aberto_;
}

// The document's rows copied into the dialog's own table, fields and all;
// returns them as read, to see at confirming whether they changed (read
// before the copy: a change in between refuses the writing, never goes
// unseen).
QString TMovTraVol::CopiarDoDocumento(const QString& tabela, TabelaMemoria& copia) {
  const QString lido = RetratoDasLinhas({tabela, ForestKey, CodPed}, false);
  Tabela origem;
  origem.SetTableName(tabela);
  origem.SetIndexFieldNames(ForestKey);
  origem.SetRange({CodPed}, {CodPed});
  origem.Open();
  copia.Close();
  copia.RemoverCampos();
  for (const auto& f : origem.Fields())
    if (!f->Calculated()) copia.AdicionarCampo(f->FieldName(), f->DataType(), f->Size());
  copia.Open();
  copia.Esvaziar();
  copia.CopiarRegistros(origem);
  copia.First();
  return lido;
}

void TMovTraVol::AbrirVolumes(const QString& tabela) {
  lidoVolumes_ = CopiarDoDocumento(tabela, *tVol);
  for (const auto& f : tVol->Fields()) f->Visible = false;
  for (const ColunaVolume& c : kColunasVolume) {
    TField* f = tVol->FieldByName(QString::fromLatin1(c.campo));
    f->Visible = true;
    f->DisplayLabel = QString::fromUtf8(c.titulo);
    f->DisplayWidth = c.largura;
  }
  gVol->SetDataSource(nullptr);
  gVol->SetDataSource(dsVol);
  if (tVol->IsEmpty()) {
    tVol->Append();
    tVol->FieldByName(QStringLiteral("PesLiq"))->SetAsCurrency(vPesLiq);
    tVol->FieldByName(QStringLiteral("PesBru"))->SetAsCurrency(vPesBru);
  }
}

void TMovTraVol::AbrirTransporte(const QString& tabela) {
  lidoTransporte_ = CopiarDoDocumento(tabela, *tTra);
  if (tTra->IsEmpty()) {
    tTra->Append();
    tTra->FieldByName(ForestKey)->SetAsInteger(CodPed);
  } else {
    tTra->Edit();
  }
}

// The freight supplier is asked only when a purchase entry's freight is
// paid by the recipient; paid by the issuer, it has none.
void TMovTraVol::AplicarRegraFrete() {
  if (!tTra->Active()) return;
  const bool entrada = TipMov == QLatin1String("PedEnt");
  const QString sitFre = tTra->FieldByName(QStringLiteral("SitFre"))->AsString().trimmed();
  const bool destinatario = entrada && sitFre == QLatin1String("1");
  if (destinatario && eCodTraFre->DataField().isEmpty()) {
    eCodTraFre->SetDataSource(dsTra);
    eCodTraFre->SetDataField(QStringLiteral("CodTraFre"));
  }
  pTraFre->setVisible(destinatario);
  // Cleared only when it holds one: a supplier already absent is no change.
  if (entrada && sitFre == QLatin1String("0") && tTra->Editando())
    if (TField* fornecedor = tTra->FieldByName(QStringLiteral("CodTraFre")); !fornecedor->IsNull()) fornecedor->Clear();
}

void TMovTraVol::TeclaNaGrade(int& tecla, Qt::KeyboardModifiers estado) {
  if (TeclaEnter(tecla) && !(estado & Qt::ControlModifier)) {
    tecla = 0;
    EnterNaGrade();
  } else if (tecla == Qt::Key_Delete && (estado & Qt::ControlModifier)) {
    tecla = 0;
    ExcluirVolume();
  }
}

// Enter walks the row's columns while it has a quantity, then opens a new
// row; a row without quantity ends the typing (a new one is dropped).
void TMovTraVol::EnterNaGrade() {
  if (QWidget* editor = ControleAtivo(*this); editor && editor != gVol && gVol->isAncestorOf(editor)) {
    emit gVol->itemDelegate()->commitData(editor);
    emit gVol->itemDelegate()->closeEditor(editor);
  }
  if (!tVol->Active()) return;
  const bool temQuantidade = !tVol->FieldByName(QStringLiteral("Qua"))->IsNull();
  const QModelIndex atual = gVol->currentIndex();
  const int ultima = gVol->Modelo()->columnCount() - 1;
  if (temQuantidade && atual.isValid() && atual.column() < ultima) {
    gVol->setCurrentIndex(gVol->Modelo()->index(atual.row(), atual.column() + 1));
  } else if (temQuantidade) {
    tVol->Append();
    gVol->setCurrentIndex(gVol->Modelo()->index(gVol->Modelo()->LinhaAtual(), 0));
    gVol->setFocus();
  } else {
    if (tVol->State() == TDataSetState::dsInsert) tVol->Cancel();
    bCon->setFocus();
  }
}

void TMovTraVol::ExcluirVolume() {
  if (!tVol->Active() || tVol->IsEmpty()) return;
  if (ExibirMensagem(QStringLiteral("Excluindo..."), QStringLiteral("Confirma Exclusão?"), 2, 3) != 1) return;
  if (tVol->State() == TDataSetState::dsInsert)
    tVol->Cancel();
  else
    tVol->Delete();
}

// The carrier row, then the volume rows, in one transaction.  A failure
// takes all of it back: the document stays as it was, the person reads why,
// and the dialog ends as cancelled.
void TMovTraVol::Confirmar() {
  try {
    if (tTra->Active() && tTra->Editando()) tTra->Post();
    if (tVol->Active() && tVol->Editando()) tVol->Post();
    Gravar();
  } catch (...) {
    Desfazer();
    TratarExcecao(std::current_exception());
    FecharComResultado(*this, mrCancel);
    return;
  }
  FecharComResultado(*this, mrOk);
}

// The rows are locked and compared with what the dialog showed: another
// workstation's change since then is never overwritten.  Leaving by an
// error rolls back before anything is shown.
void TMovTraVol::Gravar() {
  struct Parte {
    TabelaMemoria* linhas;
    const QString& tabela;
    const QString& lido;
  };
  const Parte partes[] = {{tTra, tabelaTransporte_, lidoTransporte_}, {tVol, tabelaVolumes_, lidoVolumes_}};
  TransacaoGuarda t;
  for (const Parte& p : partes) {
    if (p.tabela.isEmpty()) continue;
    if (RetratoDasLinhas({p.tabela, ForestKey, CodPed}, true) != p.lido)
      throw tMeuErro(QStringLiteral("O transporte deste documento foi alterado em outra estação.|Abra-o novamente e "
                                    "refaça a alteração."));
    RegravarLinhas({p.tabela, ForestKey, CodPed}, *p.linhas);
  }
  t.Confirmar();
}

// Nothing was written while the dialog was open: leaving drops the edits.
void TMovTraVol::Desfazer() {
  for (TabelaMemoria* t : {tTra, tVol}) {
    if (t->Active() && t->Editando()) t->Cancel();
  }
}
