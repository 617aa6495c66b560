#pragma once
// The fiscal memory reading's dialog: by reduction counters or by dates.
// Its "OK" buttons end it with 4 (by reduction) or 5 (by date) and are
// enabled only while their two fields hold what the printer takes.
#include <QDialog>
#include <memory>

namespace Ui {
class LeituraMemoriaFiscal;
}

class LeituraMemoriaDialogo : public QDialog {
  Q_OBJECT
public:
  static constexpr int PorReducao = 4;
  static constexpr int PorData = 5;

  explicit LeituraMemoriaDialogo(QWidget* dono = nullptr);
  ~LeituraMemoriaDialogo() override;

  // The two counters or the two dates (six digits ddmmyy) typed.
  QString ReducaoInicial() const;
  QString ReducaoFinal() const;
  QString DataInicial() const;
  QString DataFinal() const;

  // A whole number with no blank anywhere.
  static bool InteiroSemBranco(const QString& texto);

private:
  void AtualizarBotoes();

  std::unique_ptr<Ui::LeituraMemoriaFiscal> ui_;
};
