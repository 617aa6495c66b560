// The collection remittance of bank 748 (a cooperative bank), CNAB 400:
// header, one detail per title, trailer; the last six positions of every
// record number it.  The header's date is year first in eight digits, the
// detail's dates day first in six.
#include "finance/collection/boleto/digitos.h"
#include "finance/collection/cnab/escritores_remessa.h"
#include "finance/collection/cnab/registro_remessa.h"
#include "finance/collection/cnab/remessa400.h"
#include "foundation/texto/numeros.h"

namespace {

struct Dados748L {
  const RemessaContexto& c;
  const TituloRemessa* t = nullptr;
  int sequencia = 1;
};

using Campo748L = CampoRegistroRemessa<Dados748L>;
using V748L = ValorRemessa;

// The registration without its "/", "-" and ".".
QString SemPontuacao748L(QString texto) {
  texto.remove(QLatin1Char('/')).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
  return texto;
}

const Campo748L kCabecalho748L[] = {
    Literal<Dados748L>(1, 1, "0"),
    Literal<Dados748L>(2, 2, "1"),
    Literal<Dados748L>(3, 9, "REMESSA"),
    Literal<Dados748L>(10, 11, "01"),
    Campo<Dados748L>(12, 26, CampoText, [](const Dados748L&) -> V748L { return QStringLiteral("COBRANCA"); }),
    Campo<Dados748L>(27, 31, CampoNumber, [](const Dados748L& d) -> V748L { return d.c.CodCed; }),
    Campo<Dados748L>(32, 45, CampoText, [](const Dados748L& d) -> V748L { return SemPontuacao748L(d.c.Cgc); }),
    Brancos<Dados748L>(46, 76),
    Campo<Dados748L>(77, 79, CampoNumber, [](const Dados748L& d) -> V748L { return d.c.CodBan; }),
    Campo<Dados748L>(80, 94, CampoText, [](const Dados748L& d) -> V748L { return d.c.Ban; }),
    Campo<Dados748L>(95, 102, CampoYyyymmdd, [](const Dados748L& d) -> V748L { return d.c.Agora.date(); }),
    Brancos<Dados748L>(103, 110),
    Campo<Dados748L>(111, 117, CampoNumber,
                     [](const Dados748L& d) -> V748L { return std::int64_t(ConverterInteiro(d.c.SeqArqRem)); }),
    Brancos<Dados748L>(118, 390),
    Literal<Dados748L>(391, 394, "2.00"),
    Literal<Dados748L>(395, 400, "000001"),
};

// Our-number digit (56): the bank's modulo 11 over agency, post, assignor
// code and our-number.
V748L DigitoNossoNumero748L(const Dados748L& d) {
  const RemessaContexto& c = d.c;
  return CalcularDigitoNossoNumero(c.CodBan, c.CodCed, c.CodCedDig, c.Age, c.Pos, c.Con, c.Car, d.t->NumBlo);
}

// Who issues the slip (74): the instalment's setting alone.
V748L Emissao748L(const Dados748L& d) {
  return d.t->Cobranca.EmiBlo == QLatin1String("Banco emite") ? QStringLiteral("A") : QStringLiteral("B");
}

V748L Multa748L(const Dados748L& d) {
  if (!d.t->Cobranca.TaxMul.trimmed().isEmpty()) return d.t->Cobranca.TaxMul;
  return d.c.PercentualMulta;
}

// Daily interest percent (161-173): the monthly rate (the instalment's,
// else the default) over 30, written with two decimals.
V748L JurosDia748L(const Dados748L& d) {
  Decimal taxa = d.c.PercentualJuroMes;
  if (!d.t->Cobranca.TaxMenJur.trimmed().isEmpty()) {
    const auto lida = Decimal::LerSimples(d.t->Cobranca.TaxMenJur.trimmed());
    if (!lida) return d.t->Cobranca.TaxMenJur;  // refused as no number by the record check
    taxa = *lida;
  }
  return taxa / Decimal(30);
}

V748L Sequencia748L(const Dados748L& d) { return std::int64_t(d.sequencia); }

const Campo748L kDetalhe748L[] = {
    Literal<Dados748L>(1, 1, "1"),
    Literal<Dados748L>(2, 2, "A"),
    Literal<Dados748L>(3, 3, "A"),
    Literal<Dados748L>(4, 4, "A"),
    Brancos<Dados748L>(5, 16),
    Literal<Dados748L>(17, 17, "A"),
    Literal<Dados748L>(18, 18, "B"),
    Literal<Dados748L>(19, 19, "B"),
    Brancos<Dados748L>(20, 47),
    Campo<Dados748L>(48, 55, CampoNumber, [](const Dados748L& d) -> V748L { return d.t->NumBlo; }),
    Campo<Dados748L>(56, 56, CampoNumber, &DigitoNossoNumero748L),
    Brancos<Dados748L>(57, 62),
    Campo<Dados748L>(63, 70, CampoYyyymmdd, [](const Dados748L& d) -> V748L { return d.c.Agora.date(); }),
    Brancos<Dados748L>(71, 71),
    Literal<Dados748L>(72, 72, "N"),
    Brancos<Dados748L>(73, 73),
    Campo<Dados748L>(74, 74, CampoNumber, &Emissao748L),
    Brancos<Dados748L>(75, 76),
    Brancos<Dados748L>(77, 78),
    Brancos<Dados748L>(79, 82),
    Zeros<Dados748L>(83, 92),
    Campo<Dados748L>(93, 96, CampoMoney, &Multa748L),
    Brancos<Dados748L>(97, 108),
    Literal<Dados748L>(109, 110, "01"),
    Campo<Dados748L>(111, 120, CampoText, [](const Dados748L& d) -> V748L { return d.t->CodParRec; }),
    Campo<Dados748L>(121, 126, CampoDate, [](const Dados748L& d) -> V748L { return d.t->DatVen; }),
    Campo<Dados748L>(127, 139, CampoMoney, [](const Dados748L& d) -> V748L { return d.t->VlrPag; }),
    Brancos<Dados748L>(140, 148),
    Campo<Dados748L>(149, 149, CampoNumber, [](const Dados748L&) -> V748L { return QStringLiteral("A"); }),
    Literal<Dados748L>(150, 150, "S"),
    Campo<Dados748L>(151, 156, CampoDate, [](const Dados748L& d) -> V748L { return d.t->DatEmi; }),
    Literal<Dados748L>(157, 158, "00"),
    Literal<Dados748L>(159, 160, "00"),
    Campo<Dados748L>(161, 173, CampoMoney, &JurosDia748L),
    Campo<Dados748L>(174, 179, CampoDate, [](const Dados748L& d) -> V748L { return d.t->DatVen; }),
    Zeros<Dados748L>(180, 192),
    Zeros<Dados748L>(193, 205),
    Zeros<Dados748L>(206, 218),
    Campo<Dados748L>(219, 219, CampoText, [](const Dados748L& d) -> V748L { return std::int64_t(d.t->Pes); }),
    Zeros<Dados748L>(220, 220),
    Campo<Dados748L>(221, 234, CampoNumber, [](const Dados748L& d) -> V748L { return SemPontuacao748L(d.t->Cgc); }),
    Campo<Dados748L>(235, 274, CampoText, [](const Dados748L& d) -> V748L { return d.t->Raz; }),
    Campo<Dados748L>(275, 314, CampoText, [](const Dados748L& d) -> V748L { return d.t->Rua; }),
    Zeros<Dados748L>(315, 319),
    Zeros<Dados748L>(320, 325),
    Brancos<Dados748L>(326, 326),
    Campo<Dados748L>(327, 334, CampoNumber, [](const Dados748L& d) -> V748L { return d.t->Cep; }),
    Zeros<Dados748L>(335, 339),
    Brancos<Dados748L>(340, 394),
    Campo<Dados748L>(395, 400, CampoNumber, &Sequencia748L),
};

const Campo748L kRodape748L[] = {
    Literal<Dados748L>(1, 1, "9"),
    Literal<Dados748L>(2, 2, "1"),
    Literal<Dados748L>(3, 5, "748"),
    Campo<Dados748L>(6, 10, CampoNumber, [](const Dados748L& d) -> V748L { return d.c.CodCed; }),
    Brancos<Dados748L>(11, 394),
    Campo<Dados748L>(395, 400, CampoNumber, &Sequencia748L),
};

}  // namespace

ResultadoRemessa GerarRemessa748_400(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo) {
  Dados748L d{contexto};
  return EscreverRemessa400(arquivo, d, titulos, kCabecalho748L, kDetalhe748L, kRodape748L);
}
