// The DAMDFE commands of the manifest form: "DAMDFE", "Configurar
// Impressão" and the print of a send just authorised, each shown in the
// preview first.
#include <QLineEdit>

#include "fiscal/mdfe/cmandocfisele.h"
#include "fiscal/mdfe/damdfe_mdfe.h"
#include "fiscal/mdfe/envio_mdfe.h"
#include "fiscal/mdfe/manifesto.h"
#include "foundation/erros.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "nfe/mdfe/componente_mdfe.h"
#include "reports/engine/rsof1.h"

namespace {
struct ImpressoraDamdfe {
  QString nome;
  int copias = 0;
};

std::unique_ptr<tRelSof1> ConfiguracaoDamdfe() {
  auto rel = std::make_unique<tRelSof1>();
  rel->Arquivo = ResolverCaminho(QStringLiteral("\\ini\\ManDocFis.ini"));
  rel->Carregar();
  return rel;
}

// The printer this computer (or user) has for the layout, and its copies.
ImpressoraDamdfe EscolherImpressoraDamdfe() {
  const std::unique_ptr<tRelSof1> rel = ConfiguracaoDamdfe();
  return {ImpressoraAtual().nome,
          ConverterInteiro(LerValorIni(rel->Arquivo, QStringLiteral("Configuracoes"), QStringLiteral("QuantidadeCopias"),
                                       QStringLiteral("1")))};
}

QString TextoErroDamdfe(const std::exception& e) {
  if (const auto* meu = dynamic_cast<const tMeuErro*>(&e)) return meu->Mensagem();
  return QString::fromUtf8(e.what());
}
}  // namespace

void tCadManDocFisEle::ImprimirDamdfe() {
  if (!p->Active() || p->IsEmpty()) return;
  const QString titulo = QStringLiteral("Não pode imprimir");
  if (Situacao() != 3) {
    ExibirMensagem(titulo, QStringLiteral("Manifesto de Documentos Fiscais Eletrônico ") + TextoSituacaoMdf(Situacao()), 1,
                   1);
    return;
  }
  const ImpressoraDamdfe impressora = EscolherImpressoraDamdfe();
  TVAZaMDFe& c = Componente();
  c.Manifestos.clear();
  try {
    c.LoadFromFile(ArquivoXmlMdf(eChave->text()));
    const TManifestoMDFe& m = c.Manifestos.front();
    if (m.Protocolo.cStat == 100) {
      VisualizarDamdfe(LerDadosDamdfe(m.XML()), impressora.nome, impressora.copias);
      return;
    }
    ExibirMensagem(titulo,
                   m.Protocolo.cStat != 0
                       ? m.Protocolo.xMotivo
                       : QStringLiteral("Você escolheu um xml que nao foi enviado pra receita estadual"),
                   4, 1);
  } catch (const std::exception& e) {
    ExibirMensagem(titulo, TextoErroDamdfe(e), 1, 1);
  }
}

void tCadManDocFisEle::DamdfeAutorizado(const TManifestoMDFe& manifesto) {
  const DadosDamdfe dados = LerDadosDamdfe(manifesto.XML());
  GerarDamdfe(dados, {}, PastaXmlMdf() + manifesto.Chave() + QStringLiteral("-mdfe.pdf"), 1);
  const ImpressoraDamdfe impressora = EscolherImpressoraDamdfe();
  VisualizarDamdfe(dados, impressora.nome, impressora.copias);
}

void tCadManDocFisEle::ConfigurarImpressaoClick() { ConfiguracaoDamdfe()->TelaConfigurarImpressao(nullptr); }
