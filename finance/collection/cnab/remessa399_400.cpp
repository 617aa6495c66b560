// The collection remittance of bank 399, CNAB 400: header, one detail per
// title, trailer; the last six positions of every record number it.
#include "finance/collection/cnab/campos_comuns_remessa.h"
#include "finance/collection/cnab/escritores_remessa.h"
#include "finance/collection/cnab/registro_remessa.h"
#include "finance/collection/cnab/remessa400.h"
#include "foundation/texto/numeros.h"

namespace {

struct Dados399L {
  const RemessaContexto& c;
  const TituloRemessa* t = nullptr;
  int sequencia = 1;
};

using Campo399L = CampoRegistroRemessa<Dados399L>;
using V399L = ValorRemessa;

V399L AgenciaConta399L(const Dados399L& d) { return d.c.Age + d.c.Con; }

const Campo399L kCabecalho399L[] = {
    Literal<Dados399L>(1, 1, "0"),
    Literal<Dados399L>(2, 2, "1"),
    Literal<Dados399L>(3, 9, "REMESSA"),
    Literal<Dados399L>(10, 11, "01"),
    Campo<Dados399L>(12, 26, CampoText, [](const Dados399L&) -> V399L { return QStringLiteral("COBRANCA"); }),
    Literal<Dados399L>(27, 27, "0"),
    Campo<Dados399L>(28, 31, CampoNumber, [](const Dados399L& d) -> V399L { return d.c.Age; }),
    Literal<Dados399L>(32, 33, "55"),
    Campo<Dados399L>(34, 44, CampoText, &AgenciaConta399L),
    Brancos<Dados399L>(45, 46),
    Campo<Dados399L>(47, 76, CampoText, [](const Dados399L& d) -> V399L { return d.c.Raz; }),
    Campo<Dados399L>(77, 79, CampoText, [](const Dados399L& d) -> V399L { return d.c.CodBan; }),
    Campo<Dados399L>(80, 94, CampoText, [](const Dados399L&) -> V399L { return QStringLiteral("HSBC"); }),
    Campo<Dados399L>(95, 100, CampoDate, [](const Dados399L& d) -> V399L { return d.c.Agora.date(); }),
    Literal<Dados399L>(101, 105, "01600"),
    Literal<Dados399L>(106, 108, "BPI"),
    Brancos<Dados399L>(109, 394),
    Literal<Dados399L>(395, 400, "000001"),
};

bool Pede399L(const QString& valor) { return ConverterInteiro(valor) > 0; }

// First instruction (157-158): protest asked by the instalment, or by the
// wallet (by its kind of day count), else none.
V399L PrimeiraInstrucao399L(const Dados399L& d) {
  if (Pede399L(d.t->Cobranca.Pro)) return QStringLiteral("77");
  if (Pede399L(d.c.Carteira.Pro)) return Pede399L(d.c.Carteira.TipDia) ? QStringLiteral("77") : QStringLiteral("75");
  return QStringLiteral("00");
}

V399L Sequencia399L(const Dados399L& d) { return std::int64_t(d.sequencia); }

const Campo399L kDetalhe399L[] = {
    Literal<Dados399L>(1, 1, "1"),
    Literal<Dados399L>(2, 3, "02"),
    Campo<Dados399L>(4, 17, CampoNumber, [](const Dados399L& d) -> V399L { return d.c.Cgc; }),
    Literal<Dados399L>(18, 18, "0"),
    Campo<Dados399L>(19, 22, CampoNumber, [](const Dados399L& d) -> V399L { return d.c.Age; }),
    Literal<Dados399L>(23, 24, "55"),
    Campo<Dados399L>(25, 35, CampoText, &AgenciaConta399L),
    Zeros<Dados399L>(36, 37),
    Brancos<Dados399L>(38, 62),
    Campo<Dados399L>(63, 73, CampoNumber, [](const Dados399L& d) -> V399L { return d.t->NumBlo; }),
    Zeros<Dados399L>(74, 79),
    Zeros<Dados399L>(80, 90),
    Zeros<Dados399L>(91, 96),
    Zeros<Dados399L>(97, 107),
    Literal<Dados399L>(108, 108, "1"),
    Campo<Dados399L>(109, 110, CampoNumber, [](const Dados399L& d) -> V399L { return MovimentoRemessa(*d.t); }),
    Campo<Dados399L>(111, 120, CampoText, [](const Dados399L& d) -> V399L { return d.t->CodParRec; }),
    Campo<Dados399L>(121, 126, CampoDate, [](const Dados399L& d) -> V399L { return d.t->DatVen; }),
    Campo<Dados399L>(127, 139, CampoMoney, [](const Dados399L& d) -> V399L { return d.t->VlrPag; }),
    Literal<Dados399L>(140, 142, "399"),
    Zeros<Dados399L>(143, 147),
    Literal<Dados399L>(148, 149, "01"),
    Literal<Dados399L>(150, 150, "N"),
    Campo<Dados399L>(151, 156, CampoDate, [](const Dados399L& d) -> V399L { return d.c.Agora.date(); }),
    Campo<Dados399L>(157, 158, CampoNumber, &PrimeiraInstrucao399L),
    Literal<Dados399L>(159, 160, "68"),
    Campo<Dados399L>(161, 173, CampoNumber, [](const Dados399L&) -> V399L { return QStringLiteral("2"); }),
    Campo<Dados399L>(174, 179, CampoDate, [](const Dados399L& d) -> V399L { return d.t->DatVen; }),
    Zeros<Dados399L>(180, 192),
    Zeros<Dados399L>(193, 205),
    Zeros<Dados399L>(206, 218),
    Campo<Dados399L>(219, 220, CampoNumber, [](const Dados399L& d) -> V399L { return std::int64_t(d.t->Pes); }),
    Campo<Dados399L>(221, 234, CampoNumber, [](const Dados399L& d) -> V399L { return d.t->Cgc; }),
    Campo<Dados399L>(235, 274, CampoText, [](const Dados399L& d) -> V399L { return d.t->Raz; }),
    Campo<Dados399L>(275, 312, CampoText, [](const Dados399L& d) -> V399L { return d.t->Rua; }),
    Brancos<Dados399L>(313, 314),
    Campo<Dados399L>(315, 326, CampoText, [](const Dados399L& d) -> V399L { return d.t->Bai; }),
    Campo<Dados399L>(327, 334, CampoNumber, [](const Dados399L& d) -> V399L { return d.t->Cep; }),
    Campo<Dados399L>(335, 349, CampoText, [](const Dados399L& d) -> V399L { return d.t->Cid; }),
    Campo<Dados399L>(350, 351, CampoText, [](const Dados399L& d) -> V399L { return d.t->Uf; }),
    Brancos<Dados399L>(352, 390),
    Literal<Dados399L>(391, 391, "S"),
    Campo<Dados399L>(392, 393, CampoNumber,
                     [](const Dados399L& d) -> V399L { return DiasProtestoRemessa(d.c, *d.t); }),
    Literal<Dados399L>(394, 394, "9"),
    Campo<Dados399L>(395, 400, CampoNumber, &Sequencia399L),
};

const Campo399L kRodape399L[] = {
    Literal<Dados399L>(1, 1, "9"),
    Brancos<Dados399L>(2, 394),
    Campo<Dados399L>(395, 400, CampoNumber, &Sequencia399L),
};

}  // namespace

ResultadoRemessa GerarRemessa399_400(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo) {
  Dados399L d{contexto};
  return EscreverRemessa400(arquivo, d, titulos, kCabecalho399L, kDetalhe399L, kRodape399L);
}
