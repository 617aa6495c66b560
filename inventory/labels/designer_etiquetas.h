#pragma once
// The layout designer of the label form's "Configuração" tab: its editors
// loaded from and saved to a layout's section, the field rows in their
// scroll box, the extra barcode tabs, and the preview in which fields and
// barcodes are placed by dragging.
#include <QObject>
#include <QString>
#include <QStringList>

#include "inventory/labels/streams/pedido_etiquetas.h"

class QComboBox;
class QScrollArea;
class QTabWidget;
class QWidget;
class LayoutEtiqueta;

class DesignerEtiquetas : public QObject {
  Q_OBJECT
public:
  // form holds the designer's editors; its "Configuração" tab is raiz.
  DesignerEtiquetas(QWidget* form, QWidget* raiz, QWidget* malaDireta);

  // The kind whose fields the designer offers ("Novo Campo:").
  void DefinirTipo(int tipo);
  int Tipo() const { return tipo_; }

  // Every editor from the section (missing keys: empty, false, first item);
  // the field rows of the printing fields and copies, the extra barcodes.
  void Carregar(const QString& arquivo, const QString& secao);
  // NumCodigoBarra and every editor into the section.
  void Salvar(const QString& arquivo, const QString& secao) const;
  // "Adicionar": the row of the field chosen in "Novo Campo:", or of its
  // first copy name without one.
  void Adicionar(const QString& arquivo, const QString& secao);

  int NumCodigoBarra() const { return barras_; }
  // The output the editors have chosen ("Windows", "PPLA", ...).
  QString Saida() const;

  // The preview of a ticked line's fields (none: an empty panel), as the
  // editors place them; consulta holds the product's looked-up values.
  void DesenharPrevia(const QStringList* campos, const ConsultaProdutoEtiqueta& consulta);

  // The row of field nome (with its copy suffix), or nullptr.
  QWidget* LinhaCampo(const QString& nome) const;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void LimparCarregado();
  QWidget* CriarLinhaCampo(const QString& nome, const QString& legenda);
  // The widths of a field row's editor columns, the header above the rows
  // made on first use with the same widths.
  QList<int> LargurasColunasCampo();
  void CriarBarraExtra(int n, const LayoutEtiqueta& layout);
  void CarregarEditores(const QString& arquivo, const QString& secao, QWidget* raiz) const;
  QList<QWidget*> Editores(QWidget* raiz) const;
  QString ValorEditor(const QString& nome) const;
  void PosicionarArrasto(QWidget* item, QPoint destino);

  QWidget* form_;
  QWidget* raiz_;
  QWidget* malaDireta_;
  int tipo_ = 0;
  int barras_ = 1;
  double escalaX_ = 1, escalaY_ = 1;
  bool espelhado_ = false;
  QPoint pressionado_;
};
