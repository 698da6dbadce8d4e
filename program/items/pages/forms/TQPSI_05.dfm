object QPSI_05: TQPSI_05
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '13 - Income - Personal Services Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 509
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 120
    Text.Strings = (
      '<T1>Did you receive less than 80% of your personal services income (PSI)'
      'from each source?<.>'
      ''
      'If you did, Morvane asks you next about the three personal services'
      'business tests: the unrelated clients test, the employment test and the'
      'business premises test.')
  end
end
