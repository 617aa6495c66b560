#include "reports/engine/motor_texto.h"

#include "reports/engine/conf_campos.h"
#include "reports/engine/rsof1.h"

namespace {

class MotorTexto : public MotorImpressaoDireta {
public:
  explicit MotorTexto(tRelSof1& r) : r_(r) {}
  bool Visualizando() const override { return r_.ciVisualizar; }
  bool ModoTexto() const override { return r_.ModoTexto; }
  bool PdfProprio() const override { return !r_.ciVisualizar && r_.PdfTextoAberto(); }
  bool Paisagem() const override { return r_.Config.Paisagem; }
  float EscalaY() const override { return r_.escalay; }
  bool ConfigurarLayout() const override { return r_.ConfigurarLayout; }
  bool EnvioEmail() const override { return r_.EnvEma; }
  const ConfiguracaoRel& Config() const override { return r_.Config; }
  TIni& Layout() override { return r_.Layout(); }
  QPainter* Pintor() override { return r_.saida; }
  PaginasRel* PaginasPrevia() override { return r_.PaginasVisualizacao(); }
  void NovaPaginaGrafica() override { r_.NovaPaginaGrafica(); }
  void SomarPagina() override { ++r_.PagImp; }
  void PrepararImpressaoDireta() override {
    if (r_.pIniRel) r_.pIniRel->SetAltura(0);
    if (r_.pCabPag) r_.pCabPag->SetAltura(0);
    r_.CopAtu = 1;
    r_.BotaoLayoutVisivel = true;
  }
  CamposTextoDireto& NovosCamposTexto() override { return r_.NovaConfCampos(); }
  void RotuloCampo(const QString& campo, const QString& texto, const QRect& onde, int pagina,
                   const QFont& fonte, int coluna) override {
    // The engine's page: the report's own text page counter starts at 0.
    (void)pagina;
    r_.RotulosCampos.push_back({campo, texto, onde, r_.PagImp, fonte, coluna});
  }

private:
  tRelSof1& r_;
};

}  // namespace

std::unique_ptr<MotorImpressaoDireta> CriarMotorTexto(tRelSof1& relatorio) {
  return std::make_unique<MotorTexto>(relatorio);
}
