#include "finance/collection/relchedev.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "finance/collection/relatorio_cheques.h"
#include "finance/collection/relchedev_trocados.h"
#include "foundation/datas/datas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/relatorio_padrao.h"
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

}  // namespace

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
  // The fields of the exchanged mode only.
  if (const TField* total = q.FindField(QStringLiteral("ValTotCh")); total && !total->IsNull())
    l.ValTotCh = total->AsCurrency();
  if (const TField* imovel = q.FindField(QStringLiteral("DesImo"))) l.DesImo = imovel->AsString().trimmed();
  if (const TField* lote = q.FindField(QStringLiteral("CodLot"))) l.CodLot = lote->AsInteger();
  if (const TField* situacao = q.FindField(QStringLiteral("Con"))) l.Con = situacao->AsInteger();
  return l;
}

TRelCheDev::TRelCheDev(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  Ui::TRelCheDev ui;
  ui.setupUi(this);
  eDatIni = ui.eDatIni; eDatFin = ui.eDatFin;
  rbNaoRec = ui.rbNaoRec; rbNaoRecDef = ui.rbNaoRecDef; rbTro = ui.rbTro;
  bPesquisar = ui.bPesquisar;
  imobiliario_ = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  // The exchanges of property contracts are gathered by a mode of their own
  // in real-estate installations only.
  rbTro->setVisible(imobiliario_);
  connect(bPesquisar, &QPushButton::clicked, this, [this] { PesquisarClick(); });
  OnClose = SalvarEstadoFormulario;
  PrepararFormulario(*this);
  if (!imobiliario_ && rbTro->isChecked()) rbNaoRec->setChecked(true);
}

TRelCheDev::~TRelCheDev() = default;

void TRelCheDev::Reunir() {
  tDad.clear();
  q->Close();
  if (rbTro->isChecked()) {
    inicio_ = ConverterData(eDatIni->text());
    fim_ = ConverterData(eDatFin->text());
    tDad = ReunirChequesTrocados(inicio_, fim_);
  } else if (rbNaoRecDef->isChecked()) {
    q->SQL = SqlNaoRecebidosDefinitivos;
  } else {
    q->SQL = SqlNaoRecebidos;
    // The period is required: a date that does not read ends the search.
    q->SetParam(QStringLiteral("DatIni"), ConverterData(eDatIni->text()));
    q->SetParam(QStringLiteral("DatFin"), ConverterData(eDatFin->text()));
  }
  if (!rbTro->isChecked()) {
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) tDad.push_back(LerLinhaCheDev(*q));
  }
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
  impressao.inicio = [this] { totais_ = TotaisCheDev(); };
  impressao.primeiro = [this] { atual_ = 0; };
  impressao.acabou = [this] { return atual_ >= tDad.size(); };
  impressao.cabecalho = [this](tRelSof1& r) { Cabecalho(r); };
  impressao.linha = [this](tRelSof1& r) {
    if (rbTro->isChecked())
      LinhaTrocado(r, atual_);
    else
      Linha(r, tDad[atual_]);
    ++atual_;
  };
  impressao.fim = [this](tRelSof1& r) { Fim(r); };
  ExecutarRelatorioCheques(*this, impressao);
}

void TRelCheDev::Cabecalho(tRelSof1& r) {
  int linha = CabecalhoCheques(r, windowTitle(), 59, 74, LarguraRelCheDev);
  if (ValidarIntervaloDatas(eDatIni, eDatFin, true))
    r.ImprimeTexto(1, ++linha, QStringLiteral("Período: ") + eDatIni->text() + QStringLiteral(" - ") + eDatFin->text());
  r.ImprimeTexto(1, ++linha, QStringLiteral("Cheques não recebidos"));
  if (rbTro->isChecked()) r.ImprimeTexto(23, linha, QStringLiteral("e trocados"));
  r.ImprimeTexto(1, ++linha, QString(LarguraRelCheDev, u'='));
  ++linha;
  if (rbTro->isChecked()) {
    const std::pair<int, const char*> titulos[] = {{1, "Data Dev"},   {10, "Dt.   Qua Lot."}, {26, "Cheque/Ban"},
                                                   {39, "VlrCheque"}, {49, "  VlrPago"},      {60, "  Jr/Mul"},
                                                   {71, " AReceber"}};
    for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha, QString::fromUtf8(titulo));
    r.ImprimeTexto(1, ++linha, QString(LarguraRelCheDev, u'-'));
    return;
  }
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

namespace {
QString ChequeBancoCheDev(const LinhaCheDev& l) {
  return l.ch.rightJustified(7, u'0') + u'/' + QString::number(l.CodBan).rightJustified(3, u'0');
}

// The cheque's return records in order of their date.
std::vector<RegistroDevolucaoCheque> RegistrosCheDev(int cheque) {
  Consulta r;
  r.SetConnection(Conexao);
  r.SQL = {QStringLiteral("select DatDev, ValPag, ValTotCh from ChDevRec where CodChRec = :Cod order by DatDev, Cod")};
  r.SetParam(QStringLiteral("Cod"), cheque);
  r.Open();
  std::vector<RegistroDevolucaoCheque> registros;
  for (r.First(); !r.Eof(); r.Next())
    registros.push_back({r.FieldByName(QStringLiteral("DatDev"))->AsDate(),
                         r.FieldByName(QStringLiteral("ValPag"))->AsCurrency(),
                         r.FieldByName(QStringLiteral("ValTotCh"))->AsCurrency()});
  return registros;
}
}  // namespace

void TRelCheDev::LinhaTrocado(tRelSof1& r, size_t indice) {
  const LinhaCheDev& l = tDad[indice];
  const LinhaCheDev* anterior = indice > 0 ? &tDad[indice - 1] : nullptr;
  const bool mesmoCheque = anterior && ChequeBancoCheDev(*anterior) == ChequeBancoCheDev(l);
  if (mesmoCheque && anterior->DesImo == l.DesImo) return;
  const int linha = r.texto.LinhaAtualTexto + 1;
  if (l.DatLan.isValid()) r.ImprimeTexto(1, linha, l.DatLan.toString(QStringLiteral("dd/MM/yy")));
  r.ImprimeTexto(10, linha, l.DesImo.left(10) + QStringLiteral("  ") + QString::number(l.CodLot).rightJustified(2, u'0'));
  r.ImprimeTexto(26, linha, ChequeBancoCheDev(l));
  if (mesmoCheque) return;   // the same cheque under another property: no values again
  ++totais_.cheques;
  r.ImprimeTexto(39, linha, ValorNCheques(l.ValCh, 9));
  LinhaTrocaCheque dados{l.ValNaoPag, l.ValCh, l.ValTotCh, l.Con, l.cod != 0,
                         l.cod != 0 ? RegistrosCheDev(l.cod) : std::vector<RegistroDevolucaoCheque>{}};
  const ValoresTrocaCheque v = CalcularTrocaCheque(dados, inicio_, fim_);
  if (v.pago) {
    r.ImprimeTexto(49, linha, ValorNCheques(*v.pago, 9));
    totais_.pago += *v.pago;
  }
  for (const auto& juros : {v.juros, v.jurosExcesso})
    if (juros) {
      r.ImprimeTexto(60, linha, ValorNCheques(*juros, 8));
      totais_.juros += *juros;
    }
  if (v.aReceber) {
    r.ImprimeTexto(71, linha, ValorNCheques(*v.aReceber, 10));
    totais_.aReceber += *v.aReceber;
  }
  totais_.valor += l.ValCh;
}

void TRelCheDev::Fim(tRelSof1& r) {
  int linha = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, linha, QString(LarguraRelCheDev, u'-'));
  if (!(totais_.valor > Decimal())) return;
  ++linha;
  r.ImprimeTexto(1, linha, QStringLiteral("Totais de Cheque: ") + QString::number(totais_.cheques));
  r.ImprimeTexto(37, linha, ValorNCheques(totais_.valor, 9));
  r.ImprimeTexto(49, linha, ValorNCheques(totais_.pago, 9));
  r.ImprimeTexto(61, linha, ValorNCheques(totais_.juros, 8));
  r.ImprimeTexto(70, linha, ValorNCheques(totais_.aReceber, 11));
  r.ImprimeTexto(1, ++linha, QString(LarguraRelCheDev, u'-'));
}
