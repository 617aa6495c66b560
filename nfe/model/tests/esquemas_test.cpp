// The codes of the conversion tables against the official schema package
// that ships in resources/nfe/schemas: every code a table gives an NF-e
// field must be a value the layout accepts for that field.  The package is
// newer than the tables; the few codes it no longer (or not yet) accepts are
// listed here, and the list is checked to stay exact.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>
#include <functional>
#include <vector>

#include "nfe/model/enumerados.h"
#include "nfe/model/enumerados_impostos.h"
#include "nfe/model/enumerados_nfe.h"
#include "testsupport/pasta_teste.h"

namespace {
// One declaration of an element: the names of the elements and named types
// around it, its named type and the values its own simple type allows.
struct DeclaracaoEsquema {
  QStringList caminho;
  QString nome;
  QString tipo;
  QStringList enumeracoes;
  QStringList padroes;
};

struct EsquemaLido {
  std::vector<DeclaracaoEsquema> elementos;
  QHash<QString, QStringList> enumeracoesDoTipo;  // named simple types
};

// Who takes the facets met inside a start tag: an element's declaration, a
// named simple type, or nobody (an attribute's own type).
struct DonoFacetas {
  int elemento = -1;
  QString tipoNomeado;
};

void LerArquivoEsquema(const QString& arquivo, EsquemaLido& esquema) {
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
  QXmlStreamReader xml(&f);
  std::vector<DonoFacetas> donos{{}};
  QStringList caminho;
  std::vector<bool> empilhouNome;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const QString tag = xml.name().toString();
      const QString nome = xml.attributes().value(QLatin1StringView("name")).toString();
      DonoFacetas dono = donos.back();
      bool nomeNoCaminho = false;
      if (tag == u"element" && !nome.isEmpty()) {
        esquema.elementos.push_back({caminho, nome, xml.attributes().value(QLatin1StringView("type")).toString(), {}, {}});
        dono = {static_cast<int>(esquema.elementos.size()) - 1, {}};
        nomeNoCaminho = true;
      } else if ((tag == u"complexType" || tag == u"simpleType") && !nome.isEmpty()) {
        dono = {-1, tag == u"simpleType" ? nome : QString()};
        nomeNoCaminho = true;
      } else if (tag == u"attribute") {
        dono = {};
      } else if (tag == u"enumeration" || tag == u"pattern") {
        const QString valor = xml.attributes().value(QLatin1StringView("value")).toString();
        if (dono.elemento >= 0) {
          auto& e = esquema.elementos[static_cast<std::size_t>(dono.elemento)];
          (tag == u"enumeration" ? e.enumeracoes : e.padroes) << valor;
        } else if (!dono.tipoNomeado.isEmpty() && tag == u"enumeration") {
          esquema.enumeracoesDoTipo[dono.tipoNomeado] << valor;
        }
      }
      if (nomeNoCaminho) caminho << nome;
      empilhouNome.push_back(nomeNoCaminho);
      donos.push_back(dono);
    } else if (xml.isEndElement()) {
      if (empilhouNome.back()) caminho.removeLast();
      empilhouNome.pop_back();
      donos.pop_back();
    }
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

const EsquemaLido& EsquemaNFe() {
  static const EsquemaLido esquema = [] {
    EsquemaLido e;
    const QString pasta = PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas/");
    LerArquivoEsquema(pasta + QStringLiteral("leiauteNFe_v4.00.xsd"), e);
    LerArquivoEsquema(pasta + QStringLiteral("tiposBasico_v4.00.xsd"), e);
    return e;
  }();
  return esquema;
}

// The values the layout accepts for the element, over all its declarations
// that stand inside one of the groups named (any group when none is named).
QSet<QString> ValoresAceitos(const QString& elemento, const QStringList& grupos = {}) {
  QSet<QString> valores;
  for (const DeclaracaoEsquema& d : EsquemaNFe().elementos) {
    if (d.nome != elemento) continue;
    if (!grupos.isEmpty() && std::none_of(grupos.begin(), grupos.end(),
                                          [&](const QString& g) { return d.caminho.contains(g); }))
      continue;
    for (const QString& v : d.enumeracoes) valores.insert(v);
    for (const QString& v : EsquemaNFe().enumeracoesDoTipo.value(d.tipo)) valores.insert(v);
  }
  return valores;
}

// The non-empty codes a ToStr gives over the values 0 .. quantidade-1.
template <typename E>
QStringList CodigosDaTabela(QString (*escrever)(E), int quantidade) {
  QStringList codigos;
  for (int i = 0; i < quantidade; ++i) {
    const QString c = escrever(static_cast<E>(i));
    if (!c.isEmpty() && !codigos.contains(c)) codigos << c;
  }
  return codigos;
}

struct CampoConferido {
  const char* rotulo;           // how the failures name it
  QString elemento;
  QStringList grupos;
  QStringList codigos;
  QStringList foraDoPacote;     // codes of the table the package does not accept
};

std::vector<CampoConferido> CamposConferidos() {
  const QStringList icms{QStringLiteral("ICMS")};
  return {
      {"tpAmb", "tpAmb", {}, CodigosDaTabela(TipoAmbienteToStr, 2), {}},
      {"tpEmis", "tpEmis", {}, CodigosDaTabela(TipoEmissaoToStr, 9), {"8"}},
      {"tpImp", "tpImp", {}, CodigosDaTabela(TipoImpressaoToStr, 6), {}},
      {"procEmi", "procEmi", {}, CodigosDaTabela(ProcessoEmissaoToStr, 4), {}},
      {"tpNF", "tpNF", {}, CodigosDaTabela(TipoNFeToStr, 2), {}},
      {"idDest", "idDest", {}, CodigosDaTabela(DestinoOperacaoToStr, 3), {}},
      {"indFinal", "indFinal", {}, CodigosDaTabela(ConsumidorFinalToStr, 2), {}},
      {"indPres", "indPres", {}, CodigosDaTabela(PresencaCompradorToStr, 7), {}},
      {"indIEDest", "indIEDest", {}, CodigosDaTabela(IndIEDestToStr, 3), {}},
      {"finNFe", "finNFe", {}, CodigosDaTabela(FinalidadeNFeToStr, 4), {}},
      {"modFrete", "modFrete", {}, CodigosDaTabela(ModalidadeFreteToStr, 6), {}},
      {"mod", "mod", {QStringLiteral("ide")}, CodigosDaTabela(ModeloDFToStr, 2), {}},
      {"orig", "orig", {}, CodigosDaTabela(OrigemMercadoriaToStr, 9), {}},
      {"modBC", "modBC", {}, CodigosDaTabela(DeterminacaoBaseIcmsToStr, 5), {}},
      {"modBCST", "modBCST", {}, CodigosDaTabela(DeterminacaoBaseIcmsSTToStr, 6), {}},
      {"CRT", "CRT", {}, CodigosDaTabela(CRTToStr, 3), {}},
      {"indTot", "indTot", {}, CodigosDaTabela(IndicadorTotalToStr, 2), {}},
      // indPag "2" (other) belongs to the layouts before 4.00.
      {"indPag", "indPag", {}, CodigosDaTabela(IndicadorPagamentoToStr, 4), {"2"}},
      {"tpIntegra", "tpIntegra", {}, CodigosDaTabela(TpIntegraToStr, 3), {}},
      {"tpViaTransp", "tpViaTransp", {}, CodigosDaTabela(TipoViaTranspToStr, 12), {}},
      {"tpIntermedio", "tpIntermedio", {}, CodigosDaTabela(TipoIntermedioToStr, 3), {}},
      {"indProc", "indProc", {}, CodigosDaTabela(IndicadorProcessoToStr, 5), {}},
      {"indEscala", "indEscala", {}, CodigosDaTabela(IndEscalaToStr, 3), {}},
      {"motDesICMS", "motDesICMS", {}, CodigosDaTabela(MotivoDesoneracaoICMSToStr, 14), {"2"}},
      // "SN" only chooses the Simples Nacional groups; it is never a CST.
      // 45, 80 and 81 have no group in the package.
      {"CST do ICMS", "CST", icms,
       CodigosDaTabela(CSTIcmsToStr, 21).filter(QRegularExpression(QStringLiteral("^\\d+$"))), {"45", "80", "81"}},
      // csosnVazio's "0" marks a document without CSOSN; it is never written.
      {"CSOSN", "CSOSN", icms, CodigosDaTabela(CSOSNIcmsToStr, 11).filter(QRegularExpression(QStringLiteral("^\\d{3}$"))),
       {}},
      {"CST do IPI", "CST", {QStringLiteral("TIpi")}, CodigosDaTabela(CstIpiToStr, 14), {}},
      {"CST do PIS", "CST", {QStringLiteral("PIS")}, CodigosDaTabela(CstPisToStr, 33), {}},
      {"CST do COFINS", "CST", {QStringLiteral("COFINS")}, CodigosDaTabela(CstCofinsToStr, 33), {}},
  };
}

TEST(EsquemaOficialNFe, CodigosSaoValoresDoLeiaute) {
  for (const CampoConferido& campo : CamposConferidos()) {
    const QSet<QString> aceitos = ValoresAceitos(campo.elemento, campo.grupos);
    ASSERT_FALSE(aceitos.isEmpty()) << campo.rotulo << ": nenhum valor no pacote";
    ASSERT_FALSE(campo.codigos.isEmpty()) << campo.rotulo;
    for (const QString& codigo : campo.codigos) {
      const bool listado = campo.foraDoPacote.contains(codigo);
      EXPECT_EQ(aceitos.contains(codigo), !listado)
          << campo.rotulo << " " << codigo.toStdString()
          << (listado ? ": listado como fora do pacote, mas o pacote o aceita" : ": fora do pacote");
    }
  }
}

TEST(EsquemaOficialNFe, FormasDePagamentoEBandeirasSeguemOPadrao) {
  struct Padrao {
    const char* elemento;
    QStringList codigos;
  } casos[] = {{"tPag", CodigosDaTabela(FormaPagamentoToStr, 13)}, {"tBand", CodigosDaTabela(BandeiraCartaoToStr, 10)}};
  for (const Padrao& caso : casos) {
    QStringList padroes;
    for (const DeclaracaoEsquema& d : EsquemaNFe().elementos)
      if (d.nome == QLatin1String(caso.elemento)) padroes << d.padroes;
    ASSERT_EQ(padroes, QStringList{QStringLiteral("[0-9]{2}")}) << caso.elemento;
    const QRegularExpression re(QRegularExpression::anchoredPattern(padroes.first()));
    for (const QString& c : caso.codigos) EXPECT_TRUE(re.match(c).hasMatch()) << caso.elemento << " " << c.toStdString();
  }
}
}  // namespace
