#include "finance/collection/relchedev.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "finance/collection/relatorio_cheques.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/rsof1.h"
#include "ui_relchedev.h"

namespace {
constexpr int LarguraRelCheDev = 80;

// Returned cheques whose instalments had been paid, returned in the period.
const QStringList SqlNaoRecebidos = {
    QStringLiteral("select ChRec.Ch, ChRec.Vlr as ValCh, sum(ParRec.VlrPag) as ValNaoPag, max(cliente.Fan) as Fan,"),
    QStringLiteral("       max(cliente.Fon) as Fon, ChRec.Cod, max(LanCc.DatLan) as DatLan, ChRec.DatDev, ChRec.CodBan,"),
    QStringLiteral("       ChRec.Cod as CodChRec"),
    QStringLiteral("from ChRec"),
    QStringLiteral("join ChxRec on ChxRec.CodChRec = ChRec.Cod"),
    QStringLiteral("join ParRec on ParRec.Cod = ChxRec.CodParRec"),
    QStringLiteral("left join receber on receber.Cod = ParRec.CodRec"),
    QStringLiteral("left join cliente on cliente.Cod = receber.CodCli"),
    QStringLiteral("left join ChRecDep on ChRecDep.CodChRec = ChRec.Cod"),
    QStringLiteral("left join LanCc on LanCc.Cod = ChRecDep.CodLanCc"),
    QStringLiteral("where ChRec.Con = -1 and ParRec.Pag = 1"),
    QStringLiteral("  and ChRec.DatDev between :DatIni and :DatFin"),
    QStringLiteral("group by ChRec.Cod, ChRec.Ch, ChRec.Vlr, ChRec.DatDev, ChRec.CodBan"),
};

// Cheques returned for good, with the instalments they left unpaid.
const QStringList SqlNaoRecebidosDefinitivos = {
    QStringLiteral("select ChRec.Ch, ChRec.Vlr as ValCh, sum(ParRec.VlrPag) as ValNaoPag, max(cliente.Fan) as Fan,"),
    QStringLiteral("       max(cliente.Fon) as Fon, ChRec.Cod, ChRec.DatDev as DatLan, ChRec.DatDev, ChRec.CodBan,"),
    QStringLiteral("       ChRec.Cod as CodChRec"),
    QStringLiteral("from ChDevRec"),
    QStringLiteral("join ChRec on ChRec.Cod = ChDevRec.CodChRec"),
    QStringLiteral("join ParRec on ParRec.Cod = ChDevRec.CodParRec"),
    QStringLiteral("left join receber on receber.Cod = ParRec.CodRec"),
    QStringLiteral("left join cliente on cliente.Cod = receber.CodCli"),
    QStringLiteral("where ChDevRec.OriDes = 'D' and ParRec.Pag = 0"),
    QStringLiteral("group by ChRec.Cod, ChRec.Ch, ChRec.Vlr, ChRec.DatDev, ChRec.CodBan"),
};

LinhaCheDev LerLinhaCheDev(const Consulta& q) {
  auto campo = [&q](const char* nome) { return q.FieldByName(QString::fromLatin1(nome)); };
  LinhaCheDev l;
  l.ch = campo("Ch")->AsString().trimmed();
  l.ValCh = campo("ValCh")->AsCurrency();
  l.ValNaoPag = campo("ValNaoPag")->AsCurrency();
  l.Fan = campo("Fan")->AsString().trimmed();
  l.fon = campo("Fon")->AsString().trimmed().left(10);
  l.cod = campo("Cod")->AsInteger();
  l.DatLan = campo("DatLan")->AsDate();
  l.DatDev = campo("DatDev")->AsDate();
  l.CodBan = campo("CodBan")->AsInteger();
  l.CodchRec = campo("CodChRec")->AsInteger();
  return l;
}
}  // namespace

TRelCheDev::TRelCheDev(QWidget* dono) : TForm(dono) {
  q = new Consulta(this);
  q->setObjectName(QStringLiteral("q"));
  q->setTag(1);
  Ui::TRelCheDev ui;
  ui.setupUi(this);
  eDatIni = ui.eDatIni; eDatFin = ui.eDatFin;
  rbNaoRec = ui.rbNaoRec; rbNaoRecDef = ui.rbNaoRecDef; rbTro = ui.rbTro;
  bPesquisar = ui.bPesquisar;
  imobiliario_ = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  // The exchanges of property contracts are gathered by a mode of their own
  // in real-estate installations only.
  rbTro->setVisible(false);
  connect(bPesquisar, &QPushButton::clicked, this, [this] { PesquisarClick(); });
  OnClose = SalvarEstadoFormulario;
  PrepararFormulario(*this);
  if (!rbTro->isVisible() && rbTro->isChecked()) rbNaoRec->setChecked(true);
}

TRelCheDev::~TRelCheDev() = default;

void TRelCheDev::Reunir() {
  tDad.clear();
  q->Close();
  if (rbNaoRecDef->isChecked()) {
    q->SQL = SqlNaoRecebidosDefinitivos;
  } else {
    q->SQL = SqlNaoRecebidos;
    // The period is required: a date that does not read ends the search.
    q->SetParam(QStringLiteral("DatIni"), ConverterData(eDatIni->text()));
    q->SetParam(QStringLiteral("DatFin"), ConverterData(eDatFin->text()));
  }
  q->Open();
  for (q->First(); !q->Eof(); q->Next()) tDad.push_back(LerLinhaCheDev(*q));
  std::stable_sort(tDad.begin(), tDad.end(), [](const LinhaCheDev& a, const LinhaCheDev& b) {
    if (a.DatLan != b.DatLan) return a.DatLan < b.DatLan;
    if (a.ch != b.ch) return a.ch < b.ch;
    return a.CodBan < b.CodBan;
  });
}

void TRelCheDev::PesquisarClick() {
  Reunir();
  ImpressaoCheques impressao;
  impressao.tamanhoFonte = 12;
  impressao.dados = q;
  impressao.primeiro = [this] { atual_ = 0; };
  impressao.acabou = [this] { return atual_ >= tDad.size(); };
  impressao.cabecalho = [this](tRelSof1& r) { Cabecalho(r); };
  impressao.linha = [this](tRelSof1& r) { Linha(r, tDad[atual_++]); };
  impressao.fim = [](tRelSof1& r) { r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 1, QString(LarguraRelCheDev, u'-')); };
  ExecutarRelatorioCheques(*this, impressao);
}

void TRelCheDev::Cabecalho(tRelSof1& r) {
  int linha = CabecalhoCheques(r, windowTitle(), 59, 74, LarguraRelCheDev);
  if (ValidarIntervaloDatas(eDatIni, eDatFin, true))
    r.ImprimeTexto(1, ++linha, QStringLiteral("Período: ") + eDatIni->text() + QStringLiteral(" - ") + eDatFin->text());
  r.ImprimeTexto(1, ++linha, QStringLiteral("Cheques não recebidos"));
  r.ImprimeTexto(1, ++linha, QString(LarguraRelCheDev, u'='));
  ++linha;
  r.ImprimeTexto(1, linha, QStringLiteral("Cliente"));
  if (!imobiliario_) r.ImprimeTexto(21, linha, QStringLiteral("Fone"));
  r.ImprimeTexto(38, linha, QStringLiteral("Cheque"));
  r.ImprimeTexto(46, linha, QStringLiteral("VlrCheque"));
  r.ImprimeTexto(59, linha, QStringLiteral("  VlrPago"));
  r.ImprimeTexto(72, linha, QStringLiteral("VlrDivida"));
  r.ImprimeTexto(1, ++linha, QString(LarguraRelCheDev, u'-'));
}

// The paid column holds what the cheque had paid (first mode), the debt
// column the cheque's value; returned for good, the debt is what stays
// unpaid.  The phone shares the name's columns only where it is titled.
void TRelCheDev::Linha(tRelSof1& r, const LinhaCheDev& l) {
  const int linha = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, linha, l.Fan.left(imobiliario_ ? 22 : 19));
  if (!imobiliario_) r.ImprimeTexto(21, linha, l.fon);
  r.ImprimeTexto(38, linha, l.ch.rightJustified(7, u'0'));
  r.ImprimeTexto(46, linha, ValorNCheques(l.ValCh, 9));
  if (rbNaoRecDef->isChecked()) {
    r.ImprimeTexto(72, linha, ValorNCheques(l.ValNaoPag, 9));
  } else {
    r.ImprimeTexto(59, linha, ValorNCheques(l.ValNaoPag, 9));
    r.ImprimeTexto(72, linha, ValorNCheques(l.ValCh, 9));
  }
}
