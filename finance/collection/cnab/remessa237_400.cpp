// The collection remittance of bank 237, CNAB 400: header, one detail per
// title, trailer; the last six positions of every record number it.
#include "finance/collection/boleto/digitos.h"
#include "finance/collection/cnab/campos_comuns_remessa.h"
#include "finance/collection/cnab/escritores_remessa.h"
#include "finance/collection/cnab/registro_remessa.h"
#include "finance/collection/cnab/remessa400.h"

namespace {

struct Dados237 {
  const RemessaContexto& c;
  const TituloRemessa* t = nullptr;
  int sequencia = 1;
};

using Campo237 = CampoRegistroRemessa<Dados237>;
using V237 = ValorRemessa;

std::int64_t Inteiro237(const QString& texto) {
  // Plain digits, as the numbers are stored, read here: this runs several
  // times for each title.
  if (!texto.isEmpty() && texto.size() <= 18) {
    std::int64_t v = 0;
    bool digitos = true;
    for (QChar c : texto) {
      if (c < u'0' || c > u'9') {
        digitos = false;
        break;
      }
      v = v * 10 + (c.unicode() - u'0');
    }
    if (digitos) return v;
  }
  bool ok = false;
  const std::int64_t v = texto.trimmed().toLongLong(&ok);
  return ok ? v : 0;
}

// An optional whole number as stored (empty: not set).
bool Definido237(const QString& texto) { return !texto.trimmed().isEmpty(); }

const Campo237 kCabecalho237[] = {
    Campo<Dados237>(1, 1, CampoText, [](const Dados237&) -> V237 { return QStringLiteral("0"); }),
    Campo<Dados237>(2, 2, CampoText, [](const Dados237&) -> V237 { return QStringLiteral("1"); }),
    Campo<Dados237>(3, 9, CampoText, [](const Dados237&) -> V237 { return QStringLiteral("REMESSA"); }),
    Campo<Dados237>(10, 11, CampoText, [](const Dados237&) -> V237 { return QStringLiteral("01"); }),
    Campo<Dados237>(12, 26, CampoText, [](const Dados237&) -> V237 { return QStringLiteral("COBRANCA"); }),
    Campo<Dados237>(27, 46, CampoNumber,
                    [](const Dados237& d) -> V237 { return d.c.CodEmp.trimmed().isEmpty() ? d.c.CodCed : d.c.CodEmp; }),
    Campo<Dados237>(47, 76, CampoText, [](const Dados237& d) -> V237 { return d.c.Raz; }),
    Campo<Dados237>(77, 79, CampoNumber, [](const Dados237& d) -> V237 { return d.c.CodBan; }),
    Campo<Dados237>(80, 94, CampoText, [](const Dados237& d) -> V237 { return d.c.Ban; }),
    Campo<Dados237>(95, 100, CampoDate, [](const Dados237& d) -> V237 { return d.c.Agora.date(); }),
    Brancos<Dados237>(101, 108),
    Campo<Dados237>(109, 110, CampoText, [](const Dados237&) -> V237 { return QStringLiteral("MX"); }),
    Campo<Dados237>(111, 117, CampoNumber, [](const Dados237& d) -> V237 { return Inteiro237(d.c.SeqArqRem); }),
    Brancos<Dados237>(118, 394),
    Campo<Dados237>(395, 400, CampoNumber, [](const Dados237&) -> V237 { return QStringLiteral("000001"); }),
};

// Fine percent (67-70): the instalment's, else the default when above
// zero, else 1.00.
V237 Multa237(const Dados237& d) {
  if (Definido237(d.t->Cobranca.TaxMul)) return d.t->Cobranca.TaxMul;
  if (d.c.PercentualMulta > Decimal()) return d.c.PercentualMulta;
  return Decimal(1);
}

// Our-number check digit (82): the bank's modulo 11 over the wallet (two
// digits at least) and the number (eleven at least).
V237 DigitoNossoNumero237(const Dados237& d) {
  // The digit routine puts the zeros on the left itself.
  const QString w = QString::number(Inteiro237(d.t->Car));
  const QString n = QString::number(Inteiro237(d.t->NumBlo));
  return CalcularDigitoNossoNumero(QStringLiteral("237"), QString(), QString(), QString(), QString(), QString(), w,
                                   n);
}

V237 Emissao237(const Dados237& d) {
  const QString& e = Definido237(d.t->Cobranca.EmiBlo) ? d.t->Cobranca.EmiBlo : d.c.Carteira.EmiBlo;
  return e == QLatin1String("Banco emite") ? QStringLiteral("1") : QStringLiteral("2");
}

bool Protesto237(const Dados237& d) {
  return d.t->Cobranca.Pro.trimmed() == QLatin1String("1") && d.c.Carteira.Pro.trimmed() == QLatin1String("1");
}

V237 PrimeiraInstrucao237(const Dados237& d) {
  return Protesto237(d) ? QStringLiteral("06") : QStringLiteral("18");
}

V237 SegundaInstrucao237(const Dados237& d) {
  if (Protesto237(d)) {
    if (Inteiro237(d.t->Cobranca.DiaPro) > 4) return Inteiro237(d.t->Cobranca.DiaPro);
    if (Inteiro237(d.c.Carteira.DiaPro) > 4) return Inteiro237(d.c.Carteira.DiaPro);
    return std::int64_t(0);
  }
  return Inteiro237(d.t->Cobranca.DiaBai);
}

const Campo237 kDetalhe237[] = {
    Campo<Dados237>(1, 1, CampoText, [](const Dados237&) -> V237 { return QStringLiteral("1"); }),
    Zeros<Dados237>(2, 6),
    Zeros<Dados237>(7, 7),
    Zeros<Dados237>(8, 12),
    Zeros<Dados237>(13, 19),
    Zeros<Dados237>(20, 20),
    Zeros<Dados237>(21, 21),
    Campo<Dados237>(22, 24, CampoNumber, [](const Dados237& d) -> V237 { return d.t->Car; }),
    Campo<Dados237>(25, 29, CampoNumber, [](const Dados237& d) -> V237 { return d.c.Age; }),
    Campo<Dados237>(30, 36, CampoNumber, [](const Dados237& d) -> V237 { return d.c.Con; }),
    Campo<Dados237>(37, 37, CampoNumber, [](const Dados237& d) -> V237 { return d.c.CcDig; }),
    Campo<Dados237>(38, 62, CampoText, [](const Dados237& d) -> V237 { return d.t->CodParRec; }),
    Zeros<Dados237>(63, 65),
    Campo<Dados237>(66, 66, CampoNumber, [](const Dados237&) -> V237 { return QStringLiteral("2"); }),
    Campo<Dados237>(67, 70, CampoMoney, &Multa237),
    Campo<Dados237>(71, 81, CampoNumber, [](const Dados237& d) -> V237 { return d.t->NumBlo; }),
    Campo<Dados237>(82, 82, CampoText, &DigitoNossoNumero237),
    Zeros<Dados237>(83, 92),
    Campo<Dados237>(93, 93, CampoNumber, &Emissao237),
    Campo<Dados237>(94, 94, CampoText, [](const Dados237&) -> V237 { return QStringLiteral("N"); }),
    Brancos<Dados237>(95, 104),
    Brancos<Dados237>(105, 105),
    Campo<Dados237>(106, 106, CampoText, [](const Dados237&) -> V237 { return QStringLiteral("2"); }),
    Brancos<Dados237>(107, 108),
    Campo<Dados237>(109, 110, CampoNumber, [](const Dados237& d) -> V237 { return MovimentoRemessa(*d.t); }),
    Campo<Dados237>(111, 120, CampoText, [](const Dados237& d) -> V237 { return d.t->CodParRec; }),
    Campo<Dados237>(121, 126, CampoDate, [](const Dados237& d) -> V237 { return d.t->DatVen; }),
    Campo<Dados237>(127, 139, CampoMoney, [](const Dados237& d) -> V237 { return d.t->VlrPag; }),
    Zeros<Dados237>(140, 142),
    Zeros<Dados237>(143, 147),
    Campo<Dados237>(148, 149, CampoNumber, [](const Dados237&) -> V237 { return QStringLiteral("1"); }),
    Campo<Dados237>(150, 150, CampoText, [](const Dados237&) -> V237 { return QStringLiteral("N"); }),
    Campo<Dados237>(151, 156, CampoDate, [](const Dados237& d) -> V237 { return d.c.Agora.date(); }),
    Campo<Dados237>(157, 158, CampoNumber, &PrimeiraInstrucao237),
    Campo<Dados237>(159, 160, CampoNumber, &SegundaInstrucao237),
    Campo<Dados237>(161, 173, CampoNumber,
                    [](const Dados237& d) -> V237 { return JurosDiaCentavosRemessa(d.c, *d.t); }),
    Zeros<Dados237>(174, 179),
    Zeros<Dados237>(180, 192),
    Zeros<Dados237>(193, 205),
    Zeros<Dados237>(206, 218),
    Campo<Dados237>(219, 220, CampoRaw, [](const Dados237& d) -> V237 { return TipoInscricaoPagadorRemessa(*d.t); }),
    Campo<Dados237>(221, 234, CampoNumber, [](const Dados237& d) -> V237 { return d.t->Cgc; }),
    Campo<Dados237>(235, 274, CampoText, [](const Dados237& d) -> V237 { return d.t->Raz; }),
    Campo<Dados237>(275, 314, CampoText, [](const Dados237& d) -> V237 { return d.t->Rua; }),
    Brancos<Dados237>(315, 326),
    Campo<Dados237>(327, 334, CampoNumber, [](const Dados237& d) -> V237 { return d.t->Cep; }),
    Campo<Dados237>(335, 394, CampoText, [](const Dados237& d) -> V237 { return d.t->InsDadCon.left(60); }),
    Campo<Dados237>(395, 400, CampoNumber, [](const Dados237& d) -> V237 { return std::int64_t(d.sequencia); }),
};

const Campo237 kRodape237[] = {
    Campo<Dados237>(1, 1, CampoText, [](const Dados237&) -> V237 { return QStringLiteral("9"); }),
    Brancos<Dados237>(2, 394),
    Campo<Dados237>(395, 400, CampoNumber, [](const Dados237& d) -> V237 { return std::int64_t(d.sequencia); }),
};

}  // namespace

ResultadoRemessa GerarRemessa237_400(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo) {
  Dados237 d{contexto};
  return EscreverRemessa400(arquivo, d, titulos, kCabecalho237, kDetalhe237, kRodape237);
}
