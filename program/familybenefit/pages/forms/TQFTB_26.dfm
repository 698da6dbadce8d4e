object QFTB_26: TQFTB_26
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 504
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<T1>Do you want to complete an FTB claim form?<.>'
      ''
      'The claim uses your income and the income of your spouse for the'
      'whole year. Complete it only after you have entered all your income'
      'and deductions in this return, so that the claim is worked out from'
      'the right figures.')
  end
end
