#pragma once
// tmovComPreSer ("Pagamento de Comissão sobre Prest.Serviço"): the labour
// lines of the sales of a period with the commission each employee earned
// on them, totalled per employee, printed and settled as one payable per
// employee.
#include <QList>

#include "foundation/ui/form.h"
#include "sales/reports/commissions/lista_maoobra.h"

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTableWidget;
class TabelaMemoria;
class TDataSource;
class tDbGridNew;
class tEditFind;
class tRelSof1;

class tmovComPreSer : public TForm {
  Q_OBJECT
public:
  explicit tmovComPreSer(QWidget* dono = nullptr);

  QLineEdit *eDatIni, *eDatFin, *eCodPag, *eDatPag;
  tEditFind *eCodVen, *eCodCat;
  QRadioButton *rbPag, *rbAPag, *rbAmb;
  QPushButton *Button1, *Button2, *Button3, *SpeedButton1, *bImp, *bImpRes;
  QSplitter* SplitterComMO;
  tDbGridNew* dbMovComMO;
  QTableWidget* sgSom;
  QPlainTextEdit* mDesIte;
  QFrame* pAju;
  TabelaMemoria* tMovComMO;

  void Aplicar();                    // "&Aplicar"
  void Baixar();                     // "&Baixar"
  void Configurar();                 // "Configurar"
  void Imprimir(bool resumida);      // "&Detalhado", "&Resumido"
  void Somar2();                     // the per-employee totals of the ticked rows
  bool Impresso() const { return impresso_; }
  bool ComPlaca() const { return comPlaca_; }

private:
  void CriarLista();
  bool LerFiltro(FiltroMaoObra& f);
  void PreencherLista(const QList<LinhaMaoObra>& linhas, const QString& unidadeValor);
  void CorrigirSemVenda(const LinhaMaoObra& l);
  QList<LinhaMaoObra> LinhasDaLista(bool soMarcadas) const;
  bool ConferirBaixa(const QList<LinhaMaoObra>& marcadas, QDate& data);
  void MostrarDescricao();
  void Desaplicar();

  TDataSource* dsMovComMO;
  bool impresso_ = false;
  bool comPlaca_ = false;
  tRelSof1* relatorio_ = nullptr;
};
