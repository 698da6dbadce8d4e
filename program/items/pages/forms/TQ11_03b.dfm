object Q11_03b: TQ11_03b
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '14 - Income - Net Income or Loss from Business'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1023
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 300
    Text.Strings = (
      '<S12;T1>Small business taxpayer<.>'
      ''
      '<T1>Are you a small business taxpayer as defined below?<.>'
      ''
      'You are a small business taxpayer for the income year if you carry on a'
      'business and your average turnover is less than $1 million. Your average'
      'turnover is worked out over the current year and the three years before it, and'
      'includes the turnover of businesses connected with you.'
      ''
      '<T1>Note:<.> if you claim more than $1000 of depreciation expenses you will need to'
      'complete the Depreciation schedule 2001, unless you are a small business'
      'taxpayer.')
  end
end
