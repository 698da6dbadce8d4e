object QPSI_04: TQPSI_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '13 - Income - Personal Services Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 508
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
      '<T1>Did you receive 80% or more of your personal services income (PSI)'
      'from one source and hold a personal services business determination'
      'from the Commissioner?<.>')
  end
end
