object Q34_02: TQ34_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Tax Offsets'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  OnCreate = ChildFormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object BodLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 92
    Text.Strings = (
      '<s1><T1>Tax Offsets<.>'
      'The tax offsets (formerly called rebates) begin here. They come in'
      'three categories, which you are taken through in turn: the dependant'
      'tax offsets, the income tax offsets and the other tax offsets.'
      '<s2><T1>Dependant Tax Offsets<.>'
      'You have finished the dependant tax offsets. Next takes you to the'
      'income tax offsets.'
      '<s3><T1>Tax Offsets finished<.>'
      'You have finished the tax offsets. To review a category, click on its'
      'box below. Next takes you to the other items.')
  end
  object TextLbl3: TTextLbl
    Tag = 5301
    Left = 8
    Top = 110
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = RebMenu1
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Dependant Tax Offsets')
    OnClick = TextLbl3Click
    OnMouseDown = TextLbl3MouseDown
  end
  object TextLbl4: TTextLbl
    Tag = 5601
    Left = 237
    Top = 110
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = RebMenu2
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Income Tax Offsets')
    OnClick = TextLbl3Click
    OnMouseDown = TextLbl3MouseDown
  end
  object TextLbl5: TTextLbl
    Tag = 5901
    Left = 8
    Top = 146
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = RebMenu3
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Other Tax Offsets')
    OnClick = TextLbl3Click
    OnMouseDown = TextLbl3MouseDown
  end
  object WaysLbl: TTextLbl
    Left = 8
    Top = 190
    Width = 450
    Height = 90
    Text.Strings = (
      '<T1>There are five ways on from here:<.>'
      '<X10>- <T1>Next<.> takes you on;'
      '<X10>- a click on a box takes you to the first page of its category;'
      '<X10>- a right click on a box lists its items: choose one to go to it;'
      '<X10>- a left click on the navigator bar takes you to a section of the interview;'
      '<X10>- a right click on the navigator bar lists the pages of a section.')
  end
  object RebMenu1: TPopupMenu
    AutoPopup = False
    Left = 400
    Top = 8
    object MenuItemT1: TMenuItem
      Tag = 5301
      Caption = 'T1   - Spouse / Child-housekeeper / Housekeeper'
      OnClick = PopupMenuClick
    end
    object MenuItemT8: TMenuItem
      Tag = 5401
      Caption = 'T8   - Parent, parent-in-law and invalid relative'
      OnClick = PopupMenuClick
    end
  end
  object RebMenu2: TPopupMenu
    AutoPopup = False
    Left = 416
    Top = 8
    object MenuItemT2: TMenuItem
      Tag = 5601
      Caption = 'T2   - Low income aged person'
      OnClick = PopupMenuClick
    end
    object MenuItemT3a: TMenuItem
      Tag = 5701
      Caption = 'T3   - Superannuation Contributions'
      OnClick = PopupMenuClick
    end
    object MenuItemT3b: TMenuItem
      Tag = 5706
      Caption = '        - Annuity or Pension'
      OnClick = PopupMenuClick
    end
    object MenuItemT4: TMenuItem
      Tag = 5801
      Caption = 'T4   - 30% private health insurance rebate'
      OnClick = PopupMenuClick
    end
  end
  object RebMenu3: TPopupMenu
    AutoPopup = False
    Left = 432
    Top = 8
    object MenuItemT5: TMenuItem
      Tag = 6001
      Caption = 'T5   - Superannuation contributions on behalf of spouse'
      OnClick = PopupMenuClick
    end
    object MenuItemT6a: TMenuItem
      Tag = 6101
      Caption = 'T6   - Zone'
      OnClick = PopupMenuClick
    end
    object MenuItemT6b: TMenuItem
      Tag = 6112
      Caption = '        - Overseas forces'
      OnClick = PopupMenuClick
    end
    object MenuItemT7: TMenuItem
      Tag = 6201
      Caption = 'T7   - Medical expenses'
      OnClick = PopupMenuClick
    end
    object MenuItemT9: TMenuItem
      Tag = 6301
      Caption = 'T9   - Landcare and/or water facility'
      OnClick = PopupMenuClick
    end
    object MenuItemT10a: TMenuItem
      Tag = 6401
      Caption = 'T10 - Heritage conservation'
      OnClick = PopupMenuClick
    end
    object MenuItemT10b: TMenuItem
      Tag = 6402
      Caption = '       - Interest from Government securities'
      OnClick = PopupMenuClick
    end
    object MenuItemT10c: TMenuItem
      Tag = 6403
      Caption = '       - Interest from the land transport facilities tax rebate scheme or infrastructure borrowings'
      OnClick = PopupMenuClick
    end
  end
end
