// The collection remittance of bank 001, CNAB 240 (file layout "082"):
// file header; per wallet of the list a batch (header, segments P, Q and R
// per title, trailer); file trailer.
#include <QStringList>

#include "finance/collection/boleto/digitos.h"
#include "finance/collection/cnab/escritores_remessa.h"
#include "finance/collection/cnab/registro_remessa.h"
#include "foundation/texto/filtros.h"

namespace {

struct Dados001 {
  const RemessaContexto& c;
  const TituloRemessa* t = nullptr;
  int lote = 0;
  int registro = 0;   // record number in the batch / records of the batch
  int lotes = 0;      // file trailer
  int registros = 0;  // file trailer
};

using Campo001 = CampoRegistroRemessa<Dados001>;
using V001 = ValorRemessa;

bool Convenio001(const RemessaContexto& c) {
  return c.Car == QLatin1String("17") || c.Var == QLatin1String("019");
}
bool Carteira11ou17(const RemessaContexto& c) {
  return c.Car == QLatin1String("11") || c.Car == QLatin1String("17");
}
std::int64_t Sequencia001(const RemessaContexto& c) { return c.SeqArqRem.trimmed().toLongLong(); }

// Positions 33-50 of the file header: the agreement, "0014", wallet and
// variation only for wallet 17 or variation 019, else blanks.
QString ConvenioCabecalho001(const RemessaContexto& c) {
  if (!Convenio001(c)) return QString(18, u' ');
  return FormatarCampoRemessa(c.CodCed, 9, CampoNumber) + QStringLiteral("0014") +
         FormatarCampoRemessa(c.Car, 2, CampoNumber) + FormatarCampoRemessa(c.Var, 3, CampoNumber);
}

const Campo001 kCabecalhoArquivo001[] = {
    Literal<Dados001>(1, 3, "001"),
    Literal<Dados001>(4, 7, "0000"),
    Literal<Dados001>(8, 8, "0"),
    Brancos<Dados001>(9, 17),
    Literal<Dados001>(18, 18, "2"),
    Campo<Dados001>(19, 32, CampoNumber, [](const Dados001& d) -> V001 { return d.c.Cgc; }),
    Campo<Dados001>(33, 50, CampoRaw, [](const Dados001& d) -> V001 { return ConvenioCabecalho001(d.c); }),
    Brancos<Dados001>(51, 52),
    Campo<Dados001>(53, 57, CampoNumber, [](const Dados001& d) -> V001 { return d.c.Age; }),
    Campo<Dados001>(58, 58, CampoNumber, [](const Dados001& d) -> V001 { return d.c.AgeDig; }),
    Campo<Dados001>(59, 70, CampoNumber, [](const Dados001& d) -> V001 { return d.c.Con; }),
    Campo<Dados001>(71, 71, CampoNumber, [](const Dados001& d) -> V001 { return d.c.CcDig; }),
    Brancos<Dados001>(72, 72),
    Campo<Dados001>(73, 102, CampoText, [](const Dados001& d) -> V001 { return d.c.Raz; }),
    Campo<Dados001>(103, 132, CampoText, [](const Dados001& d) -> V001 { return d.c.Ban; }),
    Brancos<Dados001>(133, 142),
    Literal<Dados001>(143, 143, "1"),
    Campo<Dados001>(144, 151, CampoDate, [](const Dados001& d) -> V001 { return d.c.Agora.date(); }),
    Campo<Dados001>(152, 157, CampoTime, [](const Dados001& d) -> V001 { return d.c.Agora.time(); }),
    Campo<Dados001>(158, 163, CampoNumber, [](const Dados001& d) -> V001 { return Sequencia001(d.c); }),
    Literal<Dados001>(164, 166, "082"),
    Literal<Dados001>(167, 171, "00000"),
    Brancos<Dados001>(172, 191),
    Brancos<Dados001>(192, 211),
    Brancos<Dados001>(212, 240),
};

const Campo001 kCabecalhoLote001[] = {
    Literal<Dados001>(1, 3, "001"),
    Campo<Dados001>(4, 7, CampoNumber, [](const Dados001& d) -> V001 { return std::int64_t(d.lote); }),
    Literal<Dados001>(8, 8, "1"),
    Literal<Dados001>(9, 9, "R"),
    Literal<Dados001>(10, 11, "01"),
    Literal<Dados001>(12, 13, "00"),
    Literal<Dados001>(14, 16, "041"),
    Literal<Dados001>(17, 17, " "),
    Literal<Dados001>(18, 18, "2"),
    Campo<Dados001>(19, 33, CampoNumber, [](const Dados001& d) -> V001 { return d.c.Cgc; }),
    Campo<Dados001>(34, 42, CampoNumber, [](const Dados001& d) -> V001 { return d.c.CodCed; }),
    Literal<Dados001>(43, 46, "0014"),
    Campo<Dados001>(47, 48, CampoNumber, [](const Dados001& d) -> V001 { return d.c.Carteira.Car; }),
    Campo<Dados001>(49, 51, CampoNumber, [](const Dados001& d) -> V001 { return d.c.Carteira.Var; }),
    Brancos<Dados001>(52, 53),
    Campo<Dados001>(54, 58, CampoNumber, [](const Dados001& d) -> V001 { return d.c.Age; }),
    Campo<Dados001>(59, 59, CampoNumber, [](const Dados001& d) -> V001 { return d.c.AgeDig; }),
    Campo<Dados001>(60, 71, CampoNumber, [](const Dados001& d) -> V001 { return d.c.Con; }),
    Campo<Dados001>(72, 72, CampoNumber, [](const Dados001& d) -> V001 { return d.c.CcDig; }),
    Brancos<Dados001>(73, 73),
    Campo<Dados001>(74, 103, CampoText, [](const Dados001& d) -> V001 { return d.c.Raz; }),
    Brancos<Dados001>(104, 143),
    Brancos<Dados001>(144, 183),
    Campo<Dados001>(184, 191, CampoNumber, [](const Dados001& d) -> V001 { return Sequencia001(d.c); }),
    Campo<Dados001>(192, 199, CampoDate, [](const Dados001& d) -> V001 { return d.c.Agora.date(); }),
    Zeros<Dados001>(200, 207),
    Brancos<Dados001>(208, 240),
};

// Our-number (38-57).
QString NossoNumero001(const Dados001& d) {
  const RemessaContexto& c = d.c;
  if (c.Car == QLatin1String("11")) return FormatarCampoRemessa(std::int64_t(0), 20, CampoNumber);
  if (c.Car == QLatin1String("17") && c.Var == QLatin1String("019") && c.CodCed.size() == 6) {
    const QString dv = CalcularDigitoNossoNumero(c.CodBan, c.CodCed, QString(), c.Age, QString(), c.Con, c.Car,
                                                 d.t->NumBlo);
    return FormatarCampoRemessa(d.t->NumBlo, 11, CampoText) + FormatarCampoRemessa(dv, 1, CampoNumber) +
           QString(8, u' ');
  }
  return FormatarCampoRemessa(d.t->NumBlo, 20, CampoText);
}

// Wallet code (58).  None of the rules applying, "1" (simple collection).
QString CodigoCarteira001(const Dados001& d) {
  const QString& car = d.t->Cobranca.Car;
  if (car == QLatin1String("Simples")) return QStringLiteral("1");
  if (car == QLatin1String("Caucionada")) return QStringLiteral("3");
  if (!d.c.ModSer.isEmpty()) return d.c.ModSer;
  if (d.c.Car.size() == 2) return d.c.Car.mid(1, 1);
  return QStringLiteral("1");
}

QString EmissaoBoleto001(const Dados001& d) {
  if (d.c.Car == QLatin1String("11")) return QStringLiteral("1");
  if (d.c.Car == QLatin1String("17")) return QStringLiteral("2");
  const QString& e = d.t->Cobranca.EmiBlo;
  if (e == QLatin1String("Banco emite")) return QStringLiteral("1");
  if (e == QLatin1String("Banco reemite")) return QStringLiteral("4");
  if (e == QStringLiteral("Banco não reemite")) return QStringLiteral("5");
  return QStringLiteral("2");
}

QString DistribuicaoBoleto001(const Dados001& d) {
  if (d.c.Car == QLatin1String("11")) return QStringLiteral("1");
  if (d.c.Car == QLatin1String("17")) return QStringLiteral("2");
  return d.t->Cobranca.DisBlo == QLatin1String("Banco") ? QStringLiteral("1") : QStringLiteral("2");
}

QString CodigoProtesto001(const Dados001& d) {
  const QString& pt = d.t->Cobranca.Pro;
  const CarteiraRemessa& w = d.c.Carteira;
  if (pt.isEmpty() && w.Pro.isEmpty()) return QStringLiteral("3");
  const bool pede = pt == QLatin1String("1") || w.Pro == QLatin1String("1");
  if (pede && w.TipDia == QLatin1String("0")) return QStringLiteral("1");
  if (pede && w.TipDia == QLatin1String("1")) return QStringLiteral("2");
  return QStringLiteral("3");
}

QString ZerosAEsquerda001(const QString& valor, int largura) {
  const QString v = valor.trimmed();
  return v.size() >= largura ? v : QString(largura - v.size(), u'0') + v;
}

QString DiasProtesto001(const Dados001& d) {
  const QString& p = !d.t->Cobranca.DiaPro.isEmpty() ? d.t->Cobranca.DiaPro : d.c.Carteira.DiaPro;
  return ZerosAEsquerda001(p, 2);
}

QString CodigoBaixa001(const Dados001& d) {
  if (Carteira11ou17(d.c)) return QStringLiteral("0");
  const QString& b = d.t->Cobranca.Bai;
  return b.isEmpty() || b == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
}

QString DiasBaixa001(const Dados001& d) {
  if (d.t->Cobranca.DiaBai.isEmpty() && !Carteira11ou17(d.c)) return QStringLiteral("090");
  return ZerosAEsquerda001(d.t->Cobranca.DiaBai, 3);
}

V001 Juros001(const Dados001& d) {
  const QString& taxa = d.t->Cobranca.TaxMenJur;
  if (!taxa.isEmpty()) return taxa;
  return d.c.PercentualJuroMes;
}

V001 Documento001(const Dados001& d) {
  return d.t->Doc.trimmed().isEmpty() ? V001(d.t->CodParRec) : V001(d.t->Doc);
}

const Campo001 kSegmentoP001[] = {
    Literal<Dados001>(1, 3, "001"),
    Campo<Dados001>(4, 7, CampoNumber, [](const Dados001& d) -> V001 { return std::int64_t(d.lote); }),
    Literal<Dados001>(8, 8, "3"),
    Campo<Dados001>(9, 13, CampoNumber, [](const Dados001& d) -> V001 { return std::int64_t(d.registro); }),
    Literal<Dados001>(14, 14, "P"),
    Literal<Dados001>(15, 15, " "),
    Literal<Dados001>(16, 17, "01"),
    Campo<Dados001>(18, 22, CampoNumber, [](const Dados001& d) -> V001 { return d.c.Age; }),
    Campo<Dados001>(23, 23, CampoNumber, [](const Dados001& d) -> V001 { return d.c.AgeDig; }),
    Campo<Dados001>(24, 35, CampoNumber, [](const Dados001& d) -> V001 { return d.c.Con; }),
    Campo<Dados001>(36, 36, CampoNumber, [](const Dados001& d) -> V001 { return d.c.CcDig; }),
    Brancos<Dados001>(37, 37),
    Campo<Dados001>(38, 57, CampoRaw, [](const Dados001& d) -> V001 { return NossoNumero001(d); }),
    Campo<Dados001>(58, 58, CampoRaw, [](const Dados001& d) -> V001 { return CodigoCarteira001(d); }),
    Literal<Dados001>(59, 59, "1"),
    Literal<Dados001>(60, 60, "1"),
    Campo<Dados001>(61, 61, CampoRaw, [](const Dados001& d) -> V001 { return EmissaoBoleto001(d); }),
    Campo<Dados001>(62, 62, CampoRaw, [](const Dados001& d) -> V001 { return DistribuicaoBoleto001(d); }),
    Campo<Dados001>(63, 73, CampoText, &Documento001),
    Brancos<Dados001>(74, 77),
    Campo<Dados001>(78, 85, CampoDate, [](const Dados001& d) -> V001 { return d.t->DatVen; }),
    Campo<Dados001>(86, 100, CampoMoney, [](const Dados001& d) -> V001 { return d.t->VlrPag; }),
    Literal<Dados001>(101, 106, "000000"),
    Literal<Dados001>(107, 108, "02"),
    Literal<Dados001>(109, 109, "N"),
    Campo<Dados001>(110, 117, CampoDate, [](const Dados001& d) -> V001 { return d.t->DatEmi; }),
    Literal<Dados001>(118, 118, "2"),
    Campo<Dados001>(119, 126, CampoDate, [](const Dados001& d) -> V001 { return d.t->DatVen; }),
    Campo<Dados001>(127, 141, CampoMoney, &Juros001),
    Literal<Dados001>(142, 142, "0"),
    Zeros<Dados001>(143, 150),
    Campo<Dados001>(151, 165, CampoMoney, [](const Dados001&) -> V001 { return Decimal(); }),
    Campo<Dados001>(166, 180, CampoMoney, [](const Dados001&) -> V001 { return Decimal(); }),
    Campo<Dados001>(181, 195, CampoMoney, [](const Dados001&) -> V001 { return Decimal(); }),
    Campo<Dados001>(196, 220, CampoText, [](const Dados001& d) -> V001 { return d.t->CodParRec; }),
    Campo<Dados001>(221, 221, CampoRaw, [](const Dados001& d) -> V001 { return CodigoProtesto001(d); }),
    Campo<Dados001>(222, 223, CampoRaw, [](const Dados001& d) -> V001 { return DiasProtesto001(d); }),
    Campo<Dados001>(224, 224, CampoRaw, [](const Dados001& d) -> V001 { return CodigoBaixa001(d); }),
    Campo<Dados001>(225, 227, CampoRaw, [](const Dados001& d) -> V001 { return DiasBaixa001(d); }),
    Literal<Dados001>(228, 229, "09"),
    Zeros<Dados001>(230, 239),
    Brancos<Dados001>(240, 240),
};

const Campo001 kSegmentoQ001[] = {
    Literal<Dados001>(1, 3, "001"),
    Campo<Dados001>(4, 7, CampoNumber, [](const Dados001& d) -> V001 { return std::int64_t(d.lote); }),
    Literal<Dados001>(8, 8, "3"),
    Campo<Dados001>(9, 13, CampoNumber, [](const Dados001& d) -> V001 { return std::int64_t(d.registro); }),
    Literal<Dados001>(14, 14, "Q"),
    Literal<Dados001>(15, 15, " "),
    Literal<Dados001>(16, 17, "01"),
    Campo<Dados001>(18, 18, CampoRaw, [](const Dados001& d) -> V001 { return QString::number(d.t->Pes); }),
    Campo<Dados001>(19, 33, CampoNumber, [](const Dados001& d) -> V001 { return d.t->Cgc; }),
    Campo<Dados001>(34, 73, CampoText, [](const Dados001& d) -> V001 { return d.t->Raz; }),
    Campo<Dados001>(74, 113, CampoText, [](const Dados001& d) -> V001 { return d.t->Rua; }),
    Campo<Dados001>(114, 128, CampoText, [](const Dados001& d) -> V001 { return d.t->Bai; }),
    Campo<Dados001>(129, 136, CampoText, [](const Dados001& d) -> V001 { return d.t->Cep; }),
    Campo<Dados001>(137, 151, CampoText, [](const Dados001& d) -> V001 { return d.t->Cid; }),
    Campo<Dados001>(152, 153, CampoText, [](const Dados001& d) -> V001 { return d.t->Uf; }),
    Campo<Dados001>(154, 154, CampoText, [](const Dados001&) -> V001 { return QStringLiteral("0"); }),
    Zeros<Dados001>(155, 169),
    Brancos<Dados001>(170, 209),
    Zeros<Dados001>(210, 212),
    Brancos<Dados001>(213, 232),
    Brancos<Dados001>(233, 240),
};

// Message 3: the property and the instalment, with the real-estate module.
QString Mensagem3_001(const Dados001& d) {
  if (!d.c.ModuloImobiliario) return QString();
  return d.t->DesImo.left(29) + QStringLiteral(" Par: ") + d.t->NumPar.left(5);
}

// Message 4: the third line of the wallet's slip instructions.
QString Mensagem4_001(const Dados001& d) {
  if (!d.c.ModuloImobiliario || d.c.InsBol.size() < 3) return QString();
  return d.c.InsBol.at(2);
}

const Campo001 kSegmentoR001[] = {
    Literal<Dados001>(1, 3, "001"),
    Campo<Dados001>(4, 7, CampoNumber, [](const Dados001& d) -> V001 { return std::int64_t(d.lote); }),
    Literal<Dados001>(8, 8, "3"),
    Campo<Dados001>(9, 13, CampoNumber, [](const Dados001& d) -> V001 { return std::int64_t(d.registro); }),
    Literal<Dados001>(14, 14, "R"),
    Literal<Dados001>(15, 15, " "),
    Literal<Dados001>(16, 17, "01"),
    Zeros<Dados001>(18, 65),
    Literal<Dados001>(66, 66, "2"),
    Campo<Dados001>(67, 74, CampoDate, [](const Dados001& d) -> V001 { return d.t->DatVen; }),
    Campo<Dados001>(75, 89, CampoMoney, [](const Dados001& d) -> V001 { return d.c.PercentualMulta; }),
    Brancos<Dados001>(90, 99),
    Campo<Dados001>(100, 139, CampoText, [](const Dados001& d) -> V001 { return Mensagem3_001(d); }),
    Campo<Dados001>(140, 179, CampoText, [](const Dados001& d) -> V001 { return Mensagem4_001(d); }),
    Zeros<Dados001>(180, 199),
    Zeros<Dados001>(200, 207),
    Brancos<Dados001>(208, 210),
    Brancos<Dados001>(211, 215),
    Brancos<Dados001>(216, 216),
    Brancos<Dados001>(217, 228),
    Brancos<Dados001>(229, 229),
    Brancos<Dados001>(230, 230),
    Brancos<Dados001>(231, 231),
    Brancos<Dados001>(232, 240),
};

const Campo001 kRodapeLote001[] = {
    Literal<Dados001>(1, 3, "001"),
    Campo<Dados001>(4, 7, CampoNumber, [](const Dados001& d) -> V001 { return std::int64_t(d.lote); }),
    Literal<Dados001>(8, 8, "5"),
    Brancos<Dados001>(9, 17),
    Campo<Dados001>(18, 23, CampoNumber, [](const Dados001& d) -> V001 { return std::int64_t(d.registro + 1); }),
    Zeros<Dados001>(24, 29),
    Zeros<Dados001>(30, 46),
    Zeros<Dados001>(47, 69),
    Zeros<Dados001>(70, 75),
    Zeros<Dados001>(76, 92),
    Zeros<Dados001>(93, 123),
    Brancos<Dados001>(124, 240),
};

const Campo001 kRodapeArquivo001[] = {
    Literal<Dados001>(1, 3, "001"),
    Literal<Dados001>(4, 7, "9999"),
    Literal<Dados001>(8, 8, "9"),
    Brancos<Dados001>(9, 17),
    Campo<Dados001>(18, 23, CampoNumber, [](const Dados001& d) -> V001 { return std::int64_t(d.lotes); }),
    Campo<Dados001>(24, 29, CampoNumber, [](const Dados001& d) -> V001 { return std::int64_t(d.registros); }),
    Brancos<Dados001>(30, 35),
    Brancos<Dados001>(36, 240),
};

QString QuemTitulo001(const TituloRemessa& t) { return QStringLiteral("Parcela %1").arg(t.CodParRec); }

}  // namespace

ResultadoRemessa GerarRemessa001_240(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo) {
  ResultadoRemessa r;
  Dados001 d{contexto};
  const QString arquivoQuem = QStringLiteral("Cabeçalho do arquivo");
  EscreverRegistroRemessa(arquivo, kCabecalhoArquivo001, d, arquivoQuem);
  if (contexto.CodCed.trimmed().isEmpty())
    r.Avisos << QStringLiteral("Erro ao gerar arquivo|Cedente  não encontrado na carteira");
  d.lote = 1;
  int total = 2;
  const QString* carteira = nullptr;
  for (std::size_t i = 0; i < titulos.size(); ++i) {
    const TituloRemessa& t = titulos[i];
    if (!carteira || t.Car != *carteira) {
      d.registro = 1;
      EscreverRegistroRemessa(arquivo, kCabecalhoLote001, d, QStringLiteral("Cabeçalho do lote %1").arg(d.lote));
      carteira = &t.Car;
    }
    d.t = &t;
    const QString quem = QuemTitulo001(t);
    EscreverRegistroRemessa(arquivo, kSegmentoP001, d, quem + QStringLiteral(", segmento P"));
    ++d.registro;
    EscreverRegistroRemessa(arquivo, kSegmentoQ001, d, quem + QStringLiteral(", segmento Q"));
    ++d.registro;
    EscreverRegistroRemessa(arquivo, kSegmentoR001, d, quem + QStringLiteral(", segmento R"));
    ++d.registro;
    r.Parcelas.insert(r.Parcelas.end(), t.Parcelas.begin(), t.Parcelas.end());
    const bool fimDoLote = i + 1 == titulos.size() || titulos[i + 1].Car != *carteira;
    if (fimDoLote) {
      EscreverRegistroRemessa(arquivo, kRodapeLote001, d, QStringLiteral("Rodapé do lote %1").arg(d.lote));
      total += d.registro + 1;
      d.lotes = d.lote;
      if (i + 1 < titulos.size()) ++d.lote;
    }
  }
  d.registros = total;
  EscreverRegistroRemessa(arquivo, kRodapeArquivo001, d, QStringLiteral("Rodapé do arquivo"));
  return r;
}
