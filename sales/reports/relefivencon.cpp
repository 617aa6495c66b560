#include "sales/reports/relefivencon.h"

#include <QPushButton>

#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/texto/formato_n.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "sales/reports/frame/texto_quadro.h"
#include "ui_relefivencon.h"

namespace {
constexpr int kLarguraRelEfiVenCon = 132;

// Pieces and values out and back of one settlement (or of the report).
struct SomaEficiencia {
  Decimal quaSai, valSai, quaVol, valVol;
  void Somar(const SomaEficiencia& o) {
    quaSai += o.quaSai;
    valSai += o.valSai;
    quaVol += o.quaVol;
    valVol += o.valVol;
  }
  // With nothing back, everything that went out was kept.
  int PorQtde() const { return quaVol == Decimal(0) ? 100 : PercentualEficiencia(quaSai, quaVol); }
  int PorVlr() const { return quaVol == Decimal(0) ? 100 : PercentualEficiencia(valSai, valVol); }
};
}  // namespace

int PercentualEficiencia(const Decimal& saida, const Decimal& volta) {
  if (saida == Decimal(0)) return 0;
  // Exact on the scaled integers: (saida - volta) * 100 / saida.
  const __int128 n = static_cast<__int128>((saida - volta).Bruto()) * 100;
  const __int128 d = saida.Bruto();
  const bool negativo = (n < 0) != (d < 0);
  const __int128 an = n < 0 ? -n : n, ad = d < 0 ? -d : d;
  __int128 inteiro = an / ad;
  const __int128 resto2 = (an % ad) * 2;
  if (resto2 > ad || (resto2 == ad && (inteiro % 2) == 1)) ++inteiro;
  return static_cast<int>(negativo ? -inteiro : inteiro);
}

TRelEfiVenCon::TRelEfiVenCon(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  Ui::TRelEfiVenCon ui;
  ui.setupUi(this);
  eDatAce = ui.eDatAce, eCodCli = ui.eCodCli, bCon = ui.bCon;
  PrepararFormulario(*this);
  // Each settlement sale with what its customer consignments took out and
  // brought back; a supplier settlement holds a purchase code and is not
  // one of these sales.
  sql = QStringLiteral(
      "select pedsai.cod, pedsai.codcli, pedsai.dat, cliente.fan,\n"
      "coalesce(m.quasai, 0) quasai, coalesce(m.valsai, 0) valsai,\n"
      "coalesce(m.quavol, 0) quavol, coalesce(m.valvol, 0) valvol\n"
      "from pedsai\n"
      "left join cliente on cliente.cod = pedsai.codcli\n"
      "left join (select vencon.codpedsai,\n"
      "  sum(case when coalesce(vencon.entsai, '') <> 'E' then i.qua end) quasai,\n"
      "  sum(case when coalesce(vencon.entsai, '') <> 'E' then i.qua * i.val end) valsai,\n"
      "  sum(case when vencon.entsai = 'E' then i.qua end) quavol,\n"
      "  sum(case when vencon.entsai = 'E' then i.qua * i.val end) valvol\n"
      "  from vencon join itevenco i on i.codvencon = vencon.cod\n"
      "  where vencon.clifor = 'C' group by vencon.codpedsai) m on m.codpedsai = pedsai.cod\n"
      "/*w*/\n"
      "order by pedsai.cod");
  connect(bCon, &QPushButton::clicked, this, [this] { bConClick(); });
}

void TRelEfiVenCon::bConClick() {
  CondicoesRelatorio c;
  filtros_.clear();
  if (!eDatAce->Descricao().trimmed().isEmpty() && eDatAce->IsValid()) {
    c.Periodo(QStringLiteral("PedSai.Dat"), ConverterData(eDatAce->DataInicials()),
              ConverterData(eDatAce->DataFinals()));
    filtros_ << eDatAce->Caption() + u' ' + eDatAce->Descricao();
  }
  if (!eCodCli->Text().trimmed().isEmpty()) {
    if (!eCodCli->IsValid()) return;
    c.Codigos(eCodCli, QStringLiteral("PedSai.CodCli"));
    filtros_ << eCodCli->Caption() + u' ' + eCodCli->Descricao();
  }
  AbrirConsultaQuadro(q, sql, c);
  ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeSof(); });
}

void TRelEfiVenCon::Cabecalho() {
  ImprimirCabecalhoQuadro(*relatorio_, windowTitle(), kLarguraRelEfiVenCon, filtros_,
                          {{1, QStringLiteral("Venda")},
                           {8, QStringLiteral("Cliente")},
                           {47, QStringLiteral("DtAcerto")},
                           {58, QStringLiteral("%Qtde")},
                           {65, QStringLiteral(" %Vlr")}});
}

void TRelEfiVenCon::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, q);
  Cabecalho();
  q->First();
  if (q->Eof()) {
    ImprimirSemInformacoesQuadro(r);
    r.finalizar(true);
    return;
  }
  SomaEficiencia geral;
  Decimal mantido;
  ImprimirLinhasRelatorio(
      r, *q,
      [&] {
        const auto campo = [this](const char* nome) { return q->FieldByName(QLatin1String(nome)); };
        SomaEficiencia s;
        s.quaSai = campo("quasai")->AsCurrency();
        s.valSai = campo("valsai")->AsCurrency();
        s.quaVol = campo("quavol")->AsCurrency();
        s.valVol = campo("valvol")->AsCurrency();
        geral.Somar(s);
        if (s.quaSai == Decimal(0)) return;
        const int linha = r.texto.LinhaAtualTexto + 1;
        r.ImprimeTexto(1, linha, QString::asprintf("%6d", campo("cod")->AsInteger()));
        r.ImprimeTexto(8, linha, QString::asprintf("%6d", campo("codcli")->AsInteger()));
        r.ImprimeTexto(16, linha, campo("fan")->AsString().left(30));
        if (!campo("dat")->IsNull())
          r.ImprimeTexto(47, linha, campo("dat")->AsDate().toString(QStringLiteral("dd/MM/yyyy")));
        r.ImprimeTexto(58, linha, QString::asprintf("%5d", s.PorQtde()));
        r.ImprimeTexto(65, linha, QString::asprintf("%5d", s.PorVlr()));
        const Decimal ficou = s.valSai - s.valVol;
        r.ImprimeTexto(71, linha, FormatoNDecimal(ficou, 8));
        mantido += ficou;
      },
      [this] { Cabecalho(); });
  const int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total"));
  // Sales found but none with pieces out: no percentage to speak of.
  r.ImprimeTexto(58, linha, QString::asprintf("%5d", PercentualEficiencia(geral.quaSai, geral.quaVol)));
  r.ImprimeTexto(65, linha, QString::asprintf("%5d", PercentualEficiencia(geral.valSai, geral.valVol)));
  r.ImprimeTexto(71, linha, FormatoNDecimal(mantido, 8));
  r.finalizar(true);
}
