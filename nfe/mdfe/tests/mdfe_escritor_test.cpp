// The manifest's XML as the writer gives it, against fixed expected files:
// every group of the road modal filled, and the optional groups left out.
#include <gtest/gtest.h>

#include <QFile>

#include "nfe/mdfe/mdfe_escritor.h"
#include "nfe/mdfe/tests/manifestos_exemplo.h"
#include "testsupport/pasta_teste.h"

namespace {
using namespace teste_mdfe;

QString EsperadoMdfe(const QString& nome) {
  QFile arquivo(PastaTeste::Fontes() + QStringLiteral("/nfe/mdfe/tests/dados/") + nome);
  if (!arquivo.open(QIODevice::ReadOnly)) return QStringLiteral("(sem o arquivo %1)").arg(nome);
  return QString::fromUtf8(arquivo.readAll()).trimmed();
}

struct CasoEscritorMdfe {
  const char* nome;
  TMDFe (*documento)();
  const char* esperado;
};

class EscritorMdfe : public ::testing::TestWithParam<CasoEscritorMdfe> {
protected:
  FusoDoEstadoMdfe fuso_;
};

TEST_P(EscritorMdfe, TextoIgualAoEsperado) {
  const TMDFe m = GetParam().documento();
  TMDFeW w(m);
  EXPECT_TRUE(w.GerarXml()) << w.Gerador.ListaDeAlertas.join(u'\n').toStdString();
  EXPECT_EQ(w.Gerador.ArquivoFormatoXML.toStdString(), EsperadoMdfe(QString::fromUtf8(GetParam().esperado)).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Casos, EscritorMdfe,
                         ::testing::Values(CasoEscritorMdfe{"Minimo", &ManifestoMinimo, "mdfe_minimo.xml"},
                                           CasoEscritorMdfe{"Completo", &ManifestoCompleto, "mdfe_completo.xml"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A required field left empty is still written and named in the alerts.
TEST_F(EscritorMdfe, CampoObrigatorioVazioViraAlerta) {
  TMDFe m = ManifestoMinimo();
  m.rodo.veicTracao.placa.clear();
  TMDFeW w(m);
  EXPECT_FALSE(w.GerarXml());
  ASSERT_EQ(w.Gerador.ListaDeAlertas.size(), 1);
  EXPECT_TRUE(w.Gerador.ListaDeAlertas.front().contains(u"placa"));
  EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(u"<placa/>"));
}

}  // namespace
