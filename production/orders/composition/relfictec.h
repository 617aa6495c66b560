#pragma once
// trelFicTec ("Relatório de Ficha Técnica"): a product's technical sheet as
// a text report: its photos, its composition with costs, per size, its
// measures, its notes, its creation steps and the production orders that
// made it, with the days per cost centre and their means.  The composition
// editor opens it for one product.
#include <functional>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"
#include "production/orders/composition/ficha_tecnica.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class tRelSof1;

class trelFicTec : public TForm {
  Q_OBJECT
  Q_PROPERTY(int vCodMerPro MEMBER vCodMerPro)
public:
  explicit trelFicTec(QWidget* dono = nullptr);

  int vCodMerPro = 0;
  QLineEdit *eCodMer, *eMer, *eCod;
  QCheckBox *cbFot, *cbCom, *cbComTam, *cbMed, *cbObs, *cbCri, *cbPro;
  QPushButton* bImp;

  // "Imprimir": the options checked against the product's data, then the report.
  void Imprimir();

private:
  void ImprimeSof();
  int Cabecalho();
  // Ejects when the engine asks and something follows; titulo prints the
  // section's heading on the new page.
  void Quebrar(bool cabecalhoPagina, const std::function<void()>& titulo);
  void Fotos();
  void Composicao();
  void TituloComposicao();
  void LinhasComposicao(int nivel, const QString& referencia, Decimal& quantidade, Decimal& valor);
  void ComposicaoTamanho();
  void TituloTamanho();
  void LinhasTamanho(int nivel, const QString& referencia, Decimal& quantidade, Decimal& valor);
  void Medidas();
  void Observacao();
  void Criacao();
  void TituloCriacao();
  void Producao();
  void TituloProducao();
  void CabecalhoOrdem(int ordem);
  int ProdutoDaFicha() const;

  struct Etapa {
    QString cod, nome, inicio, fim, refeito;
    int dias = 0;
  };
  tRelSof1* relatorio_ = nullptr;
  int linha_ = 0;
  int totalCriacao_ = 0;
  std::vector<composicao::ProdutoMestre> produtos_;
  std::vector<Etapa> etapas_;
  std::vector<composicao::EntradaCentroCusto> entradas_;
  std::vector<composicao::MediaOrdem> medias_;
  std::vector<QString> caminho_;  // the references above the level being printed
};
