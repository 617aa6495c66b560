#pragma once
// The field settings of a direct text report (font, background, width,
// column, visibility, conditional formats), kept per field in the report's
// layout file in the section "<field>.Layout", and the per-run store through
// which the print operation reads them: every field's section is read once
// per run; later loads of the field come from memory.
//
// The same object is the field set-up window "Configurações do campo"
// (conf_campos_janela.cpp): the field list, font, background, conditional
// formats, width, column, line height and visibility of the selected field,
// written into the layout file by "Aplicar" (this field) or "Aplicar Todos"
// (the changed properties, every field).
#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>

#include "foundation/ui/form.h"
#include "reports/engine/impressao_direta.h"

class QBoxLayout;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TEditNew;
class TIni;
class TRadioGroup;
class TmovForCon;

// One field's settings as loaded.
struct ConfiguracaoCampoTexto {
  QString fontName;
  int fontSize = 0;
  int fontColor = 0;          // Windows colour number
  bool bold = false, italic = false, underline = false, strikeout = false;
  int background = 16777215;  // white: no background
  bool usaForCon = false;
  QString tamCam;             // width in characters, as typed
  QString posCol;             // column, as typed (empty: the caller's)
  QString altLin;             // line height of the report
  bool rg1Visible = true;     // the visibility choice is offered (visivel not 2)
  int rg1ItemIndex = 1;       // 0 hidden, 1 shown
};

class TmovConTexRel : public TForm, public CamposTextoDireto {
  Q_OBJECT
public:
  explicit TmovConTexRel(QWidget* dono = nullptr);
  ~TmovConTexRel() override;

  // ---- used by the print operation
  void AbreIni(TIni& layout, int tamanhoFonte, int colunas, bool configurarLayout) override;
  void LerCon(const QString& campo) override;
  // Gives the example the format of the first condition of the field that
  // holds for the text; none holding leaves the field's own format.  A date
  // condition or text that is not a valid date raises EConvertError.
  void ConForCon(const QString& campo, const QString& texto, TFieldType tipo) override;
  void aplicarTamCamPosCol(const QString& campo, int tamanho, int coluna, int alturaLinha) override;
  bool UsaForCon() const override { return atual_.usaForCon; }
  QFont Fonte() const override { return fonteExemplo_; }
  QColor CorFonte() const override { return corFonteExemplo_; }
  QColor CorFundo() const override { return corFundoExemplo_; }
  int AlturaLinha() const override { return atual_.altLin.toInt(); }

  // Whether the key exists in the open layout file.
  bool IniExisteChave(const QString& secao, const QString& chave) const;
  // The settings of the field loaded last (what the window shows).
  const ConfiguracaoCampoTexto& Atual() const { return atual_; }

  // ---- state of the set-up window
  QStringList Campos;          // section Campos, in file order
  QString CampoSelecionado;
  int TamRel = 0;              // page width in columns
  int TamFontePadrao = 0;      // the report's direct-text font size
  bool vExiArqCon = false;     // the layout file existed when the run started
  QStringList salvaTamAual;    // "field=width" of the widths stored by default

  // ---- the window (conf_campos_janela.cpp)
  QListWidget* eCampos = nullptr;
  QPushButton *bFonte = nullptr, *bCorFundo = nullptr, *bForCon = nullptr, *bAplicar = nullptr,
              *bAplicarTodos = nullptr;
  QCheckBox *cbUsaForCon = nullptr, *cbReset = nullptr;
  QLabel* pExemplo = nullptr;
  TEditNew *eTamCam = nullptr, *ePosCol = nullptr, *eAltLin = nullptr;
  TRadioGroup* rg1 = nullptr;
  // Properties changed since the last "Aplicar Todos": "Font", "Color",
  // "TamanhoAtual", "PosicaoColuna" (repeats allowed).
  QStringList lisEven;

  // Selects the field in the list, shows its settings and the window.
  void SelecionaCampo(const QString& campo);
  // The field list again from [Campos] (a set-up run adds fields to it).
  void RecarregarCampos();
  void Aplicar();
  void AplicarTodos();
  // The conditional-format dialog, made once for the window.
  TmovForCon& FormatacaoCondicional();

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void MontarJanela();
  void MontarEdicoes(QBoxLayout* direita);
  void MostrarCampo();
  void ConfigurarFonte();
  void CorDeFundo();
  void AbrirFormatacaoCondicional();
  void GravarFonte(const QString& secao);
  void GravarCor(const QString& secao);
  void PintarExemploJanela();

  QFont fonteJanela_;
  QColor corFonteJanela_ = Qt::black, corFundoJanela_ = Qt::white;
  TmovForCon* forCon_ = nullptr;

  ConfiguracaoCampoTexto Ler(const QString& campo) const;
  void AplicarAoExemplo(const QString& nome, int tamanho, int cor, bool negrito, bool italico, bool sublinhado,
                        bool riscado, int fundo);

  TIni* layout_ = nullptr;
  bool configurarLayout_ = false;
  QHash<QString, ConfiguracaoCampoTexto> guardados_;   // the per-run store, by field (upper case)
  ConfiguracaoCampoTexto atual_;
  QFont fonteExemplo_;
  QColor corFonteExemplo_ = Qt::black;
  QColor corFundoExemplo_ = Qt::white;
};
