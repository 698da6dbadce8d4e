object QPSI_07: TQPSI_07
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '13 - Income - Personal Services Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 511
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
      '<T1>Did you satisfy the employment test?<.>'
      ''
      'You satisfy it when others (not your associates) do at least 20% by market'
      'value of your principal work, or when you have an apprentice for at least half'
      'of the income year.')
  end
end
