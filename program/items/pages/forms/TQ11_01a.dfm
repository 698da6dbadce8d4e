object Q11_01a: TQ11_01a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '14 - Income - Net Income or Loss from Business'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 697
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 320
    Text.Strings = (
      '<S12;T1>Booklets and leaflets<.>'
      ''
      '<T1>To complete this item you may need to refer to these booklets<.>'
      '<T1>or leaflets:<.>'
      ''
      '<X10>- Business and professional items 2001;'
      '<X10>- Guide to depreciation;'
      '<X10>- Small business and the 13 month prepaid expenses rule;'
      '<X10>- PAYG voluntary agreements and labour hire payments;'
      '<X10>- Primary producers and the drought investment allowance;'
      '<X10>- Trading stock valuation;'
      '<X10>- the rulings on non-commercial business losses and on the sale'
      '<X20>of business assets.'
      ''
      '<X10>You can get them from the Corvath''s offices or its web site.')
  end
end
