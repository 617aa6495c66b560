// The collection remittance of bank 341, CNAB 400: header, one detail per
// title, trailer; the last six positions of every record number it.  With
// the real-estate module the detail carries the instalment and the
// property in the guarantor's place.
#include "finance/collection/cnab/campos_comuns_remessa.h"
#include "finance/collection/cnab/escritores_remessa.h"
#include "finance/collection/cnab/registro_remessa.h"
#include "finance/collection/cnab/remessa400.h"

namespace {

struct Dados341L {
  const RemessaContexto& c;
  const TituloRemessa* t = nullptr;
  int sequencia = 1;
};

using Campo341L = CampoRegistroRemessa<Dados341L>;
using V341L = ValorRemessa;

const Campo341L kCabecalho341L[] = {
    Literal<Dados341L>(1, 1, "0"),
    Literal<Dados341L>(2, 2, "1"),
    Literal<Dados341L>(3, 9, "REMESSA"),
    Literal<Dados341L>(10, 11, "01"),
    Campo<Dados341L>(12, 26, CampoText, [](const Dados341L&) -> V341L { return QStringLiteral("COBRANCA"); }),
    Campo<Dados341L>(27, 30, CampoNumber, [](const Dados341L& d) -> V341L { return d.c.Age; }),
    Zeros<Dados341L>(31, 32),
    Campo<Dados341L>(33, 37, CampoNumber, [](const Dados341L& d) -> V341L { return d.c.Con; }),
    Campo<Dados341L>(38, 38, CampoNumber, [](const Dados341L& d) -> V341L { return d.c.CcDig; }),
    Brancos<Dados341L>(39, 46),
    Campo<Dados341L>(47, 76, CampoText, [](const Dados341L& d) -> V341L { return d.c.Raz; }),
    Campo<Dados341L>(77, 79, CampoNumber, [](const Dados341L& d) -> V341L { return d.c.CodBan; }),
    Campo<Dados341L>(80, 94, CampoText, [](const Dados341L& d) -> V341L { return d.c.Ban; }),
    Campo<Dados341L>(95, 100, CampoDate, [](const Dados341L& d) -> V341L { return d.c.Agora.date(); }),
    Brancos<Dados341L>(101, 394),
    Literal<Dados341L>(395, 400, "000001"),
};

// Our-number (63-70): eight zeros in wallet "112", where the bank numbers
// the slips; else the slip number as text.
V341L NossoNumero341L(const Dados341L& d) {
  if (d.c.Car == QLatin1String("112")) return FormatarCampoRemessa(QString(), 8, CampoNumber);
  return FormatarCampoRemessa(d.t->NumBlo, 8, CampoText);
}

V341L Carteira341L(const Dados341L& d) {
  return d.t->Cobranca.Car.trimmed().isEmpty() ? QStringLiteral("112") : d.t->Cobranca.Car;
}

bool Sim341L(const QString& valor) { return valor.trimmed() == QLatin1String("1"); }

// First instruction (157-158): the instalment's protest, else the wallet's
// (after calendar days or working days), else none.
V341L PrimeiraInstrucao341L(const Dados341L& d) {
  if (Sim341L(d.t->Cobranca.Pro)) return QStringLiteral("34");
  if (Sim341L(d.c.Carteira.Pro)) return Sim341L(d.c.Carteira.TipDia) ? QStringLiteral("35") : QStringLiteral("34");
  return QStringLiteral("44");
}

// Guarantor text (352-381): the instalment of its group and the property.
V341L Avalista341L(const Dados341L& d) {
  if (!d.c.ModuloImobiliario) return QString();
  return QStringLiteral("Par:") + d.t->NumPar.trimmed() + QLatin1Char('/') + QString::number(d.t->ParcelasGrupo) +
         QLatin1Char(' ') + d.t->DesImo;
}

V341L Sequencia341L(const Dados341L& d) { return std::int64_t(d.sequencia); }

const Campo341L kDetalhe341L[] = {
    Literal<Dados341L>(1, 1, "1"),
    Campo<Dados341L>(2, 3, CampoNumber, [](const Dados341L&) -> V341L { return QStringLiteral("2"); }),
    Campo<Dados341L>(4, 17, CampoNumber, [](const Dados341L& d) -> V341L { return d.c.Cgc; }),
    Campo<Dados341L>(18, 21, CampoNumber, [](const Dados341L& d) -> V341L { return d.c.Age; }),
    Zeros<Dados341L>(22, 23),
    Campo<Dados341L>(24, 28, CampoNumber, [](const Dados341L& d) -> V341L { return d.c.Con; }),
    Campo<Dados341L>(29, 29, CampoNumber, [](const Dados341L& d) -> V341L { return d.c.CcDig; }),
    Brancos<Dados341L>(30, 33),
    Zeros<Dados341L>(34, 37),
    Campo<Dados341L>(38, 62, CampoText, [](const Dados341L& d) -> V341L { return d.t->CodParRec; }),
    Campo<Dados341L>(63, 70, CampoRaw, &NossoNumero341L),
    Zeros<Dados341L>(71, 83),
    Campo<Dados341L>(84, 86, CampoNumber, &Carteira341L),
    Brancos<Dados341L>(87, 107),
    Campo<Dados341L>(108, 108, CampoNumber, [](const Dados341L&) -> V341L { return QStringLiteral("I"); }),
    Campo<Dados341L>(109, 110, CampoNumber, [](const Dados341L& d) -> V341L { return MovimentoRemessa(*d.t); }),
    Campo<Dados341L>(111, 120, CampoText, [](const Dados341L& d) -> V341L { return d.t->CodParRec; }),
    Campo<Dados341L>(121, 126, CampoDate, [](const Dados341L& d) -> V341L { return d.t->DatVen; }),
    Campo<Dados341L>(127, 139, CampoMoney, [](const Dados341L& d) -> V341L { return d.t->VlrPag; }),
    Campo<Dados341L>(140, 142, CampoNumber, [](const Dados341L&) -> V341L { return QStringLiteral("341"); }),
    Zeros<Dados341L>(143, 147),
    Campo<Dados341L>(148, 149, CampoNumber, [](const Dados341L&) -> V341L { return QStringLiteral("1"); }),
    Literal<Dados341L>(150, 150, "A"),
    Campo<Dados341L>(151, 156, CampoDate, [](const Dados341L& d) -> V341L { return d.c.Agora.date(); }),
    Campo<Dados341L>(157, 158, CampoNumber, &PrimeiraInstrucao341L),
    Campo<Dados341L>(159, 160, CampoNumber, [](const Dados341L&) -> V341L { return QStringLiteral("94"); }),
    Campo<Dados341L>(161, 173, CampoNumber,
                     [](const Dados341L& d) -> V341L { return JurosDiaCentavosRemessa(d.c, *d.t); }),
    Campo<Dados341L>(174, 179, CampoDate, [](const Dados341L& d) -> V341L { return d.t->DatVen; }),
    Zeros<Dados341L>(180, 192),
    Zeros<Dados341L>(193, 205),
    Zeros<Dados341L>(206, 218),
    Campo<Dados341L>(219, 220, CampoRaw, [](const Dados341L& d) -> V341L { return TipoInscricaoPagadorRemessa(*d.t); }),
    Campo<Dados341L>(221, 234, CampoNumber, [](const Dados341L& d) -> V341L { return d.t->Cgc; }),
    Campo<Dados341L>(235, 264, CampoText, [](const Dados341L& d) -> V341L { return d.t->Raz; }),
    Brancos<Dados341L>(265, 274),
    Campo<Dados341L>(275, 314, CampoText, [](const Dados341L& d) -> V341L { return d.t->Rua; }),
    Campo<Dados341L>(315, 326, CampoText, [](const Dados341L& d) -> V341L { return d.t->Bai; }),
    Campo<Dados341L>(327, 334, CampoNumber, [](const Dados341L& d) -> V341L { return d.t->Cep; }),
    Campo<Dados341L>(335, 349, CampoText, [](const Dados341L& d) -> V341L { return d.t->Cid; }),
    Campo<Dados341L>(350, 351, CampoText, [](const Dados341L& d) -> V341L { return d.t->Uf; }),
    Campo<Dados341L>(352, 381, CampoText, &Avalista341L),
    Brancos<Dados341L>(382, 385),
    Campo<Dados341L>(386, 391, CampoDate, [](const Dados341L& d) -> V341L { return d.t->DatVen.addDays(1); }),
    Campo<Dados341L>(392, 393, CampoNumber,
                     [](const Dados341L& d) -> V341L { return DiasProtestoRemessa(d.c, *d.t); }),
    Brancos<Dados341L>(394, 394),
    Campo<Dados341L>(395, 400, CampoNumber, &Sequencia341L),
};

const Campo341L kRodape341L[] = {
    Literal<Dados341L>(1, 1, "9"),
    Brancos<Dados341L>(2, 394),
    Campo<Dados341L>(395, 400, CampoNumber, &Sequencia341L),
};

}  // namespace

ResultadoRemessa GerarRemessa341_400(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo) {
  Dados341L d{contexto};
  return EscreverRemessa400(arquivo, d, titulos, kCabecalho341L, kDetalhe341L, kRodape341L);
}
