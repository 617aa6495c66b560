// The collection remittance of bank 756, 240 positions: one batch alone
// (header; segments P, Q, R and S per title; trailer), no file header or
// trailer.  The detail records and the trailer carry zeros where other
// banks put the bank and the batch.  Every field has a kind, fixed texts
// included; every title of the list is written whatever its value.
#include "finance/collection/cnab/campos_comuns_remessa.h"
#include "finance/collection/cnab/escritores_remessa.h"
#include "finance/collection/cnab/registro_remessa.h"
#include "foundation/texto/filtros.h"

namespace {

struct Dados756 {
  const RemessaContexto& c;
  const TituloRemessa* t = nullptr;
  int registro = 0;  // record number in the batch / detail records written
  Decimal total;     // values of the titles written
};

using Campo756 = CampoRegistroRemessa<Dados756>;
using V756 = ValorRemessa;

// A fixed text of the layout, formatted by its kind.
constexpr Campo756 Fixo756(int de, int ate, int tipo, const char* texto) { return {de, ate, tipo, texto, nullptr}; }

const Campo756 kCabecalhoLote756[] = {
    Fixo756(1, 3, CampoText, "756"),
    Zeros<Dados756>(4, 7),
    Fixo756(8, 8, CampoText, "1"),
    Fixo756(9, 9, CampoText, "R"),
    Zeros<Dados756>(10, 16),
    Brancos<Dados756>(17, 18),
    Campo<Dados756>(19, 22, CampoNumber, [](const Dados756& d) -> V756 { return d.c.Age; }),
    Campo<Dados756>(23, 29, CampoNumber, [](const Dados756& d) -> V756 { return d.c.CodCed; }),
    Campo<Dados756>(30, 40, CampoNumber, [](const Dados756& d) -> V756 { return d.c.Con + d.c.CcDig; }),
    Brancos<Dados756>(41, 70),
    Campo<Dados756>(71, 100, CampoText, [](const Dados756& d) -> V756 { return d.c.Raz; }),
    Brancos<Dados756>(101, 180),
    Campo<Dados756>(181, 188, CampoNumber, [](const Dados756& d) -> V756 { return d.c.SeqArqRem; }),
    Campo<Dados756>(189, 196, CampoDate, [](const Dados756& d) -> V756 { return d.c.Agora.date(); }),
    Zeros<Dados756>(197, 207),
    Brancos<Dados756>(208, 240),
};

// Our-number: 17 digits, or 17 blanks when the title has none.
V756 NossoNumero756(const Dados756& d) {
  if (d.t->NumBlo.trimmed().isEmpty()) return QString(17, u' ');
  return FormatarCampoRemessa(d.t->NumBlo, 17, CampoNumber);
}

// "000" without protest days on the title or the wallet, else "1" and the days.
V756 Protesto756(const Dados756& d) {
  const QString& dias = d.t->Cobranca.DiaPro.isEmpty() ? d.c.Carteira.DiaPro : d.t->Cobranca.DiaPro;
  if (dias.isEmpty()) return QStringLiteral("000");
  return QStringLiteral("1") + FormatarCampoRemessa(dias, 2, CampoNumber);
}

V756 Aceite756(const Dados756& d) { return d.c.Ace.isEmpty() ? QStringLiteral("A") : d.c.Ace.left(1); }

V756 RegistroLote756(const Dados756& d) { return std::int64_t(d.registro); }

const Campo756 kSegmentoP756[] = {
    Zeros<Dados756>(1, 7),
    Fixo756(8, 8, CampoNumber, "3"),
    Campo<Dados756>(9, 13, CampoNumber, &RegistroLote756),
    Fixo756(14, 14, CampoText, "P"),
    Brancos<Dados756>(15, 15),
    Fixo756(16, 17, CampoNumber, "01"),
    Brancos<Dados756>(18, 40),
    Campo<Dados756>(41, 57, CampoRaw, &NossoNumero756),
    Campo<Dados756>(58, 58, CampoNumber, [](const Dados756& d) -> V756 { return d.c.Car; }),
    Fixo756(59, 60, CampoNumber, "02"),
    Campo<Dados756>(61, 61, CampoNumber, [](const Dados756& d) -> V756 { return CodigoEmissaoBoleto756(d.c, *d.t); }),
    Brancos<Dados756>(62, 62),
    Campo<Dados756>(63, 77, CampoText, [](const Dados756& d) -> V756 { return d.t->CodParRec; }),
    Campo<Dados756>(78, 85, CampoDate, [](const Dados756& d) -> V756 { return d.t->DatVen; }),
    Campo<Dados756>(86, 100, CampoMoney, [](const Dados756& d) -> V756 { return d.t->VlrPag; }),
    Zeros<Dados756>(101, 106),
    Campo<Dados756>(107, 107, CampoText, &Aceite756),
    Brancos<Dados756>(108, 109),
    Campo<Dados756>(110, 117, CampoDate, [](const Dados756& d) -> V756 { return d.t->DatEmi; }),
    Fixo756(118, 118, CampoNumber, "3"),
    Campo<Dados756>(119, 133, CampoMoney, [](const Dados756& d) -> V756 { return JuroMesRemessa(d.c, *d.t); }),
    Zeros<Dados756>(134, 142),
    Campo<Dados756>(143, 150, CampoDate, [](const Dados756& d) -> V756 { return d.t->DatVen; }),
    Zeros<Dados756>(151, 165),
    Brancos<Dados756>(166, 180),
    Zeros<Dados756>(181, 195),
    Campo<Dados756>(196, 220, CampoText, [](const Dados756& d) -> V756 { return d.t->CodParRec; }),
    Campo<Dados756>(221, 223, CampoNumber, &Protesto756),
    Zeros<Dados756>(224, 227),
    Fixo756(228, 229, CampoNumber, "09"),
    Zeros<Dados756>(230, 239),
    Fixo756(240, 240, CampoNumber, "0"),
};

// "02" for a company (more than eleven letters and digits), else "01".
V756 TipoInscricao756(const Dados756& d) {
  return SomenteLetrasNumeros(d.c.Cgc).size() > 11 ? QStringLiteral("02") : QStringLiteral("01");
}

const Campo756 kSegmentoQ756[] = {
    Zeros<Dados756>(1, 7),
    Fixo756(8, 8, CampoNumber, "3"),
    Campo<Dados756>(9, 13, CampoNumber, &RegistroLote756),
    Fixo756(14, 14, CampoText, "Q"),
    Brancos<Dados756>(15, 15),
    Fixo756(16, 17, CampoNumber, "01"),
    Campo<Dados756>(18, 19, CampoNumber, [](const Dados756& d) -> V756 { return std::int64_t(d.t->Pes); }),
    Campo<Dados756>(20, 33, CampoNumber, [](const Dados756& d) -> V756 { return d.t->Cgc; }),
    Campo<Dados756>(34, 73, CampoText, [](const Dados756& d) -> V756 { return d.t->Raz; }),
    Campo<Dados756>(74, 113, CampoText, [](const Dados756& d) -> V756 { return d.t->Rua; }),
    Campo<Dados756>(114, 128, CampoText, [](const Dados756& d) -> V756 { return d.t->Bai; }),
    Campo<Dados756>(129, 136, CampoText, [](const Dados756& d) -> V756 { return d.t->Cep; }),
    Campo<Dados756>(137, 151, CampoText, [](const Dados756& d) -> V756 { return d.t->Cid; }),
    Campo<Dados756>(152, 153, CampoText, [](const Dados756& d) -> V756 { return d.t->Uf; }),
    Campo<Dados756>(154, 155, CampoNumber, &TipoInscricao756),
    Campo<Dados756>(156, 169, CampoNumber, [](const Dados756& d) -> V756 { return d.c.Cgc; }),
    Campo<Dados756>(170, 209, CampoText, [](const Dados756& d) -> V756 { return d.c.Raz; }),
    Brancos<Dados756>(210, 240),
};

const Campo756 kSegmentoR756[] = {
    Zeros<Dados756>(1, 7),
    Fixo756(8, 8, CampoNumber, "3"),
    Campo<Dados756>(9, 13, CampoNumber, &RegistroLote756),
    Fixo756(14, 14, CampoText, "R"),
    Brancos<Dados756>(15, 15),
    Fixo756(16, 17, CampoNumber, "01"),
    Fixo756(18, 18, CampoNumber, "0"),
    Zeros<Dados756>(19, 26),
    Zeros<Dados756>(27, 41),
    Fixo756(42, 42, CampoNumber, "0"),
    Zeros<Dados756>(43, 50),
    Zeros<Dados756>(51, 65),
    Fixo756(66, 66, CampoNumber, "2"),
    Campo<Dados756>(67, 74, CampoDate, [](const Dados756& d) -> V756 { return d.t->DatVen; }),
    Campo<Dados756>(75, 89, CampoMoney, [](const Dados756& d) -> V756 { return d.c.PercentualMulta; }),
    Brancos<Dados756>(90, 99),
    Brancos<Dados756>(100, 139),
    Brancos<Dados756>(140, 179),
    Brancos<Dados756>(180, 199),
    Zeros<Dados756>(200, 207),
    Zeros<Dados756>(208, 210),
    Zeros<Dados756>(211, 215),
    Brancos<Dados756>(216, 216),
    Zeros<Dados756>(217, 228),
    Brancos<Dados756>(229, 229),
    Brancos<Dados756>(230, 230),
    Fixo756(231, 231, CampoNumber, "0"),
    Brancos<Dados756>(232, 240),
};

const Campo756 kSegmentoS756[] = {
    Zeros<Dados756>(1, 7),
    Fixo756(8, 8, CampoNumber, "3"),
    Campo<Dados756>(9, 13, CampoNumber, &RegistroLote756),
    Fixo756(14, 14, CampoText, "S"),
    Brancos<Dados756>(15, 15),
    Fixo756(16, 17, CampoNumber, "01"),
    Fixo756(18, 18, CampoNumber, "3"),
    Brancos<Dados756>(19, 58),
    Brancos<Dados756>(59, 98),
    Brancos<Dados756>(99, 138),
    Brancos<Dados756>(139, 178),
    Brancos<Dados756>(179, 218),
    Brancos<Dados756>(219, 240),
};

const Campo756 kRodapeLote756[] = {
    Zeros<Dados756>(1, 7),
    Fixo756(8, 8, CampoText, "5"),
    Brancos<Dados756>(9, 17),
    Campo<Dados756>(18, 23, CampoNumber, [](const Dados756& d) -> V756 { return std::int64_t(d.registro + 2); }),
    Campo<Dados756>(24, 40, CampoMoney, [](const Dados756& d) -> V756 { return d.total; }),
    Zeros<Dados756>(41, 46),
    Brancos<Dados756>(47, 240),
};

}  // namespace

ResultadoRemessa GerarRemessa756_240(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo) {
  ResultadoRemessa r;
  Dados756 d{contexto, nullptr, 0, Decimal()};
  EscreverRegistroRemessa(arquivo, kCabecalhoLote756, d, QStringLiteral("Cabeçalho do lote"));
  for (const TituloRemessa& t : titulos) {
    d.t = &t;
    const QString quem = QStringLiteral("Parcela %1").arg(t.CodParRec);
    ++d.registro;
    EscreverRegistroRemessa(arquivo, kSegmentoP756, d, quem + QStringLiteral(", segmento P"));
    ++d.registro;
    EscreverRegistroRemessa(arquivo, kSegmentoQ756, d, quem + QStringLiteral(", segmento Q"));
    ++d.registro;
    EscreverRegistroRemessa(arquivo, kSegmentoR756, d, quem + QStringLiteral(", segmento R"));
    ++d.registro;
    EscreverRegistroRemessa(arquivo, kSegmentoS756, d, quem + QStringLiteral(", segmento S"));
    d.total = d.total + t.VlrPag;
    r.Parcelas.insert(r.Parcelas.end(), t.Parcelas.begin(), t.Parcelas.end());
  }
  EscreverRegistroRemessa(arquivo, kRodapeLote756, d, QStringLiteral("Rodapé do lote"));
  return r;
}
