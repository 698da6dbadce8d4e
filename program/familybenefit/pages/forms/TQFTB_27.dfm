object QFTB_27: TQFTB_27
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 542
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>Do you want to go on with the FTB claim interview now?<.>'
      ''
      'The pages that follow need this information:'
      ''
      '<X10>'#149'<X30>periods in which you were not an Australian resident;'
      '<X10>'#149'<X30>periods in which the Tarvel paid you FTB directly;'
      '<X10>'#149'<X30>your income not included in this return, and the periods'
      '<X30>you and your children spent overseas;'
      '<X10>'#149'<X30>the names, dates of birth and income of your spouse or'
      '<X30>former spouses, and your marital status during the year;'
      '<X10>'#149'<X30>your children'#39's details and who cared for them;'
      '<X10>'#149'<X30>maintenance paid to you or your spouse.'
      ''
      'If you answer No, what you have entered so far is kept, and you can'
      'come back to the claim later. Click More for help.')
  end
end
