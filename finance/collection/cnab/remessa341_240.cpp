// The collection remittance of bank 341, CNAB 240: file header, one batch
// (header; segments P, Q and R per title; trailer) and file trailer.  Every
// title of the list is written, whatever its value.  The wallet and the
// our-number go as stored: a wallet of other than three characters or an
// our-number of other than eight refuses the title.
#include "finance/collection/boleto/digitos.h"
#include "finance/collection/cnab/campos_comuns_remessa.h"
#include "finance/collection/cnab/escritores_remessa.h"
#include "finance/collection/cnab/registro_remessa.h"
#include "foundation/texto/numeros.h"

namespace {

struct Dados341 {
  const RemessaContexto& c;
  const TituloRemessa* t = nullptr;
  int registro = 0;  // record number in the batch / detail records written
};

using Campo341 = CampoRegistroRemessa<Dados341>;
using V341 = ValorRemessa;

std::int64_t Sequencia341(const RemessaContexto& c) { return ConverterInteiro(c.SeqArqRem); }

const Campo341 kCabecalhoArquivo341[] = {
    Literal<Dados341>(1, 3, "341"),
    Literal<Dados341>(4, 7, "0000"),
    Literal<Dados341>(8, 8, "0"),
    Brancos<Dados341>(9, 17),
    Literal<Dados341>(18, 18, "2"),
    Campo<Dados341>(19, 32, CampoNumber, [](const Dados341& d) -> V341 { return d.c.Cgc; }),
    Brancos<Dados341>(33, 52),
    Literal<Dados341>(53, 53, "0"),
    Campo<Dados341>(54, 57, CampoNumber, [](const Dados341& d) -> V341 { return d.c.Age; }),
    Brancos<Dados341>(58, 58),
    Zeros<Dados341>(59, 65),
    Campo<Dados341>(66, 70, CampoNumber, [](const Dados341& d) -> V341 { return d.c.Con; }),
    Brancos<Dados341>(71, 71),
    Campo<Dados341>(72, 72, CampoNumber, [](const Dados341& d) -> V341 { return d.c.CcDig; }),
    Campo<Dados341>(73, 102, CampoText, [](const Dados341& d) -> V341 { return d.c.Raz; }),
    Campo<Dados341>(103, 132, CampoText, [](const Dados341& d) -> V341 { return d.c.Ban; }),
    Brancos<Dados341>(133, 142),
    Literal<Dados341>(143, 143, "1"),
    Campo<Dados341>(144, 151, CampoDate, [](const Dados341& d) -> V341 { return d.c.Agora.date(); }),
    Campo<Dados341>(152, 157, CampoTime, [](const Dados341& d) -> V341 { return d.c.Agora.time(); }),
    Campo<Dados341>(158, 163, CampoNumber, [](const Dados341& d) -> V341 { return Sequencia341(d.c); }),
    Literal<Dados341>(164, 166, "040"),
    Literal<Dados341>(167, 171, "00000"),
    Brancos<Dados341>(172, 225),
    Zeros<Dados341>(226, 228),
    Brancos<Dados341>(229, 240),
};

const Campo341 kCabecalhoLote341[] = {
    Literal<Dados341>(1, 3, "341"),
    Literal<Dados341>(4, 7, "0001"),
    Literal<Dados341>(8, 8, "1"),
    Literal<Dados341>(9, 9, "R"),
    Literal<Dados341>(10, 11, "01"),
    Literal<Dados341>(12, 13, "00"),
    Literal<Dados341>(14, 16, "020"),
    Literal<Dados341>(17, 17, " "),
    Literal<Dados341>(18, 18, "2"),
    Campo<Dados341>(19, 33, CampoNumber, [](const Dados341& d) -> V341 { return d.c.Cgc; }),
    Brancos<Dados341>(34, 53),
    Literal<Dados341>(54, 54, "0"),
    Campo<Dados341>(55, 58, CampoNumber, [](const Dados341& d) -> V341 { return d.c.Age; }),
    Brancos<Dados341>(59, 59),
    Zeros<Dados341>(60, 66),
    Campo<Dados341>(67, 71, CampoNumber, [](const Dados341& d) -> V341 { return d.c.Con; }),
    Brancos<Dados341>(72, 72),
    Campo<Dados341>(73, 73, CampoRaw, [](const Dados341& d) -> V341 { return DigitoSomaAgenciaContaRemessa(d.c); }),
    Campo<Dados341>(74, 103, CampoText, [](const Dados341& d) -> V341 { return d.c.Raz; }),
    Brancos<Dados341>(104, 183),
    Campo<Dados341>(184, 191, CampoNumber, [](const Dados341& d) -> V341 { return Sequencia341(d.c); }),
    Campo<Dados341>(192, 199, CampoDate, [](const Dados341& d) -> V341 { return d.c.Agora.date(); }),
    Zeros<Dados341>(200, 207),
    Brancos<Dados341>(208, 240),
};

V341 DigitoNossoNumero341(const Dados341& d) {
  const RemessaContexto& c = d.c;
  return CalcularDigitoNossoNumero(c.CodBan, c.CodCed, QString(), c.Age, QString(), c.Con, c.Car, d.t->NumBlo);
}

bool CarteiraProtesta341(const Dados341& d) { return d.c.Carteira.Pro == QLatin1String("1"); }

QString CodigoProtesto341(const Dados341& d) {
  return d.t->Cobranca.Pro == QLatin1String("1") || CarteiraProtesta341(d) ? QStringLiteral("1")
                                                                          : QStringLiteral("3");
}

QString DiasProtesto341(const Dados341& d) {
  if (!d.t->Cobranca.DiaPro.isEmpty()) return ZerosAEsquerdaRemessa(d.t->Cobranca.DiaPro, 2);
  if (CarteiraProtesta341(d)) return ZerosAEsquerdaRemessa(d.c.Carteira.DiaPro, 2);
  return QStringLiteral("00");
}

QString CodigoBaixa341(const Dados341& d) {
  const QString& b = d.t->Cobranca.Bai;
  return b.isEmpty() || b == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
}

QString DiasBaixa341(const Dados341& d) {
  return d.t->DiaBai.isEmpty() ? QStringLiteral("29") : ZerosAEsquerdaRemessa(d.t->DiaBai, 2);
}

QDate VencimentoCarencia341(const Dados341& d) { return d.t->DatVen.addDays(d.c.DiasCarencia); }

V341 RegistroLote341(const Dados341& d) { return std::int64_t(d.registro); }

const Campo341 kSegmentoP341[] = {
    Literal<Dados341>(1, 3, "341"),
    Literal<Dados341>(4, 7, "0001"),
    Literal<Dados341>(8, 8, "3"),
    Campo<Dados341>(9, 13, CampoNumber, &RegistroLote341),
    Literal<Dados341>(14, 14, "P"),
    Literal<Dados341>(15, 15, " "),
    Literal<Dados341>(16, 17, "01"),
    Literal<Dados341>(18, 18, "0"),
    Campo<Dados341>(19, 22, CampoNumber, [](const Dados341& d) -> V341 { return d.c.Age; }),
    Brancos<Dados341>(23, 23),
    Zeros<Dados341>(24, 30),
    Campo<Dados341>(31, 35, CampoNumber, [](const Dados341& d) -> V341 { return d.c.Con; }),
    Brancos<Dados341>(36, 36),
    Campo<Dados341>(37, 37, CampoRaw, [](const Dados341& d) -> V341 { return DigitoSomaAgenciaContaRemessa(d.c); }),
    Campo<Dados341>(38, 40, CampoRaw, [](const Dados341& d) -> V341 { return d.t->Cobranca.Car; }),
    Campo<Dados341>(41, 48, CampoRaw, [](const Dados341& d) -> V341 { return d.t->NumBlo; }),
    Campo<Dados341>(49, 49, CampoNumber, &DigitoNossoNumero341),
    Brancos<Dados341>(50, 57),
    Zeros<Dados341>(58, 62),
    Campo<Dados341>(63, 72, CampoText, [](const Dados341& d) -> V341 { return d.t->CodParRec; }),
    Brancos<Dados341>(73, 77),
    Campo<Dados341>(78, 85, CampoDate, [](const Dados341& d) -> V341 { return VencimentoCarencia341(d); }),
    Campo<Dados341>(86, 100, CampoMoney, [](const Dados341& d) -> V341 { return d.t->VlrPag; }),
    Literal<Dados341>(101, 105, "00000"),
    Literal<Dados341>(106, 106, "0"),
    Literal<Dados341>(107, 108, "01"),
    Literal<Dados341>(109, 109, "N"),
    Campo<Dados341>(110, 117, CampoDate, [](const Dados341& d) -> V341 { return d.c.Agora.date(); }),
    Literal<Dados341>(118, 118, "0"),
    Campo<Dados341>(119, 126, CampoDate, [](const Dados341& d) -> V341 { return d.t->DatVen; }),
    Campo<Dados341>(127, 141, CampoMoney, [](const Dados341& d) -> V341 { return JuroMesRemessa(d.c, *d.t); }),
    Literal<Dados341>(142, 142, "0"),
    Campo<Dados341>(143, 150, CampoDate, [](const Dados341& d) -> V341 { return VencimentoCarencia341(d); }),
    Campo<Dados341>(151, 165, CampoMoney, [](const Dados341&) -> V341 { return Decimal(); }),
    Campo<Dados341>(166, 180, CampoMoney, [](const Dados341&) -> V341 { return Decimal(); }),
    Campo<Dados341>(181, 195, CampoMoney, [](const Dados341&) -> V341 { return Decimal(); }),
    Campo<Dados341>(196, 220, CampoText, [](const Dados341& d) -> V341 { return d.t->CodParRec; }),
    Campo<Dados341>(221, 221, CampoRaw, [](const Dados341& d) -> V341 { return CodigoProtesto341(d); }),
    Campo<Dados341>(222, 223, CampoRaw, [](const Dados341& d) -> V341 { return DiasProtesto341(d); }),
    Campo<Dados341>(224, 224, CampoRaw, [](const Dados341& d) -> V341 { return CodigoBaixa341(d); }),
    Campo<Dados341>(225, 226, CampoRaw, [](const Dados341& d) -> V341 { return DiasBaixa341(d); }),
    Zeros<Dados341>(227, 239),
    Brancos<Dados341>(240, 240),
};

const Campo341 kSegmentoQ341[] = {
    Literal<Dados341>(1, 3, "341"),
    Literal<Dados341>(4, 7, "0001"),
    Literal<Dados341>(8, 8, "3"),
    Campo<Dados341>(9, 13, CampoNumber, &RegistroLote341),
    Literal<Dados341>(14, 14, "Q"),
    Literal<Dados341>(15, 15, " "),
    Literal<Dados341>(16, 17, "01"),
    Campo<Dados341>(18, 18, CampoRaw, [](const Dados341& d) -> V341 { return QString::number(d.t->Pes); }),
    Campo<Dados341>(19, 33, CampoNumber, [](const Dados341& d) -> V341 { return d.t->Cgc; }),
    Campo<Dados341>(34, 63, CampoText, [](const Dados341& d) -> V341 { return d.t->Raz; }),
    Brancos<Dados341>(64, 73),
    Campo<Dados341>(74, 153, CampoRaw, [](const Dados341& d) -> V341 { return EnderecoPagadorRemessa(d.c, *d.t); }),
    Literal<Dados341>(154, 154, "1"),
    Zeros<Dados341>(155, 169),
    Brancos<Dados341>(170, 199),
    Brancos<Dados341>(200, 209),
    Zeros<Dados341>(210, 212),
    Brancos<Dados341>(213, 240),
};

const Campo341 kSegmentoR341[] = {
    Literal<Dados341>(1, 3, "341"),
    Literal<Dados341>(4, 7, "0001"),
    Literal<Dados341>(8, 8, "3"),
    Campo<Dados341>(9, 13, CampoNumber, &RegistroLote341),
    Literal<Dados341>(14, 14, "R"),
    Literal<Dados341>(15, 15, " "),
    Literal<Dados341>(16, 17, "01"),
    Literal<Dados341>(18, 18, "0"),
    Campo<Dados341>(19, 26, CampoDate, [](const Dados341& d) -> V341 { return VencimentoCarencia341(d); }),
    Campo<Dados341>(27, 41, CampoMoney, [](const Dados341&) -> V341 { return Decimal(); }),
    Literal<Dados341>(42, 42, "0"),
    Campo<Dados341>(43, 50, CampoDate, [](const Dados341& d) -> V341 { return VencimentoCarencia341(d); }),
    Campo<Dados341>(51, 65, CampoMoney, [](const Dados341&) -> V341 { return Decimal(); }),
    Zeros<Dados341>(66, 89),
    Brancos<Dados341>(90, 99),
    Brancos<Dados341>(100, 139),
    Brancos<Dados341>(140, 199),
    Zeros<Dados341>(200, 207),
    Zeros<Dados341>(208, 215),
    Brancos<Dados341>(216, 216),
    Zeros<Dados341>(217, 228),
    Brancos<Dados341>(229, 230),
    Literal<Dados341>(231, 231, "0"),
    Brancos<Dados341>(232, 240),
};

const Campo341 kRodapeLote341[] = {
    Literal<Dados341>(1, 3, "341"),
    Literal<Dados341>(4, 7, "0001"),
    Literal<Dados341>(8, 8, "5"),
    Brancos<Dados341>(9, 17),
    Campo<Dados341>(18, 23, CampoNumber, [](const Dados341& d) -> V341 { return std::int64_t(d.registro + 2); }),
    Zeros<Dados341>(24, 29),
    Zeros<Dados341>(30, 46),
    Brancos<Dados341>(47, 52),
    Zeros<Dados341>(53, 69),
    Zeros<Dados341>(70, 115),
    Brancos<Dados341>(116, 123),
    Brancos<Dados341>(124, 240),
};

const Campo341 kRodapeArquivo341[] = {
    Literal<Dados341>(1, 3, "341"),
    Literal<Dados341>(4, 7, "9999"),
    Literal<Dados341>(8, 8, "9"),
    Brancos<Dados341>(9, 17),
    Literal<Dados341>(18, 23, "000001"),
    Campo<Dados341>(24, 29, CampoNumber, [](const Dados341& d) -> V341 { return std::int64_t(d.registro + 4); }),
    Zeros<Dados341>(30, 35),
    Brancos<Dados341>(36, 240),
};

}  // namespace

ResultadoRemessa GerarRemessa341_240(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo) {
  ResultadoRemessa r;
  Dados341 d{contexto};
  EscreverRegistroRemessa(arquivo, kCabecalhoArquivo341, d, QStringLiteral("Cabeçalho do arquivo"));
  EscreverRegistroRemessa(arquivo, kCabecalhoLote341, d, QStringLiteral("Cabeçalho do lote 1"));
  for (const TituloRemessa& t : titulos) {
    d.t = &t;
    const QString quem = QStringLiteral("Parcela %1").arg(t.CodParRec);
    ++d.registro;
    EscreverRegistroRemessa(arquivo, kSegmentoP341, d, quem + QStringLiteral(", segmento P"));
    ++d.registro;
    EscreverRegistroRemessa(arquivo, kSegmentoQ341, d, quem + QStringLiteral(", segmento Q"));
    ++d.registro;
    EscreverRegistroRemessa(arquivo, kSegmentoR341, d, quem + QStringLiteral(", segmento R"));
    r.Parcelas.insert(r.Parcelas.end(), t.Parcelas.begin(), t.Parcelas.end());
  }
  EscreverRegistroRemessa(arquivo, kRodapeLote341, d, QStringLiteral("Rodapé do lote 1"));
  EscreverRegistroRemessa(arquivo, kRodapeArquivo341, d, QStringLiteral("Rodapé do arquivo"));
  return r;
}
