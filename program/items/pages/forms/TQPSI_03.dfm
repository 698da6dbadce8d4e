object QPSI_03: TQPSI_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '13 - Income - Personal Services Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 482
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 80
    Text.Strings = (
      '<T1>Have you made a valid prescribed payments system (PPS) payee'
      'declaration that was in force and received by the Commissioner as at 13'
      'April 2000?<.>')
  end
end
